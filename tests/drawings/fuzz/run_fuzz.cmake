# Runs a fuzz target for a bounded time on a working copy of its seed corpus (new
# inputs and any crashing input land in the build folder, never in the checkout).
# Leak checks are off: the font libraries keep caches for the whole run.
# -D FUZZER=<binary> -D SEMI=<seed folder> -D LAVORO=<working folder> -D SECONDI=<n>
# -D LUNGHEZZA=<longest input>
file(MAKE_DIRECTORY ${LAVORO}/corpus)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          ${FUZZER} -max_total_time=${SECONDI} -max_len=${LUNGHEZZA} -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${LAVORO}/ ${LAVORO}/corpus ${SEMI}
  RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed (${esito}); the input that failed is in ${LAVORO}")
endif()
