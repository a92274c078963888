# Runs the reference server (REFSERVER) with server times that are no number
# of seconds it can send: each must end with the usage (status 2) at once,
# not serve on a clock of its own making.
foreach(value "abc" "-5" "+5" " 5" "12x" "0" "4294967296" "99999999999")
  execute_process(COMMAND ${REFSERVER} --server-time "${value}" --gateway-port 1 --logic-port 1
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 10)
  if(NOT status EQUAL 2 OR NOT err MATCHES "usage: quorvane_refserver")
    message(FATAL_ERROR "--server-time \"${value}\": status ${status}:\n${out}\n${err}")
  endif()
endforeach()
