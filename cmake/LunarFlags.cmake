# One interface target that every target of the project links: language level,
# warnings and the Qt definitions that keep string conversions explicit.
add_library(lunar_flags INTERFACE)
target_compile_features(lunar_flags INTERFACE cxx_std_20)
target_compile_options(lunar_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual)
target_compile_definitions(lunar_flags INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_FOREACH
  QT_NO_KEYWORDS
  LUNAR_SAMPLE_DATA="${LUNAR_SAMPLE_DATA}"
  LUNAR_INSTALLED_CATALOGUE="${LUNAR_INSTALLED_CATALOGUE}")

if(LUNAR_SANITIZE)
  target_compile_options(lunar_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lunar_flags INTERFACE -fsanitize=address,undefined)
endif()

# A static library of the project: name, sources, and the libraries it links publicly.
function(lunar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC lunar_flags ${ARG_LINKS})
endfunction()
