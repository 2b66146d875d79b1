# A test program run where no small file system can be mounted (the mount right taken
# from it, or a plain user's): the full-disk test it runs must leave the run skipped,
# exit code 77, and be named, while a test that could run still passes.
# cmake -DPROGRAMMA=<test program> -DSALTATO=<Suite.Test that needs a mount> -DALTRO=<Suite.Test> -P skip_report.cmake
execute_process(COMMAND setpriv --bounding-set=-sys_admin true RESULT_VARIABLE senza_mount)
if(senza_mount EQUAL 0)
  set(avvio setpriv --bounding-set=-sys_admin)
endif()
set(elenco "${CMAKE_CURRENT_BINARY_DIR}/saltati-${SALTATO}.txt")
file(REMOVE "${elenco}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LUNAR_SALTATI=${elenco}" ${avvio} "${PROGRAMMA}" "--gtest_filter=${SALTATO}:${ALTRO}"
                RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
if(NOT esito EQUAL 77)
  message(FATAL_ERROR "exit code ${esito}, not 77 (skipped):\n${uscita}")
endif()
if(NOT uscita MATCHES "1 test\\(s\\) skipped[^\n]*\n  ${SALTATO}: ")
  message(FATAL_ERROR "the skipped test is not named:\n${uscita}")
endif()
if(NOT uscita MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "the test that could run did not pass:\n${uscita}")
endif()
file(READ "${elenco}" scritti)
if(NOT scritti MATCHES "^${SALTATO}: ")
  message(FATAL_ERROR "the list of skipped tests holds: ${scritti}")
endif()
file(REMOVE "${elenco}")
