# Runs the runner (RUNNER) with option values it cannot play as given: each must
# end with the usage (status 2) before the game starts, not play another value.
# Pairs of an option and its value.
set(cases
  --machine 4294967298  # would wrap to machine 2 in a 32-bit number
  --machine 2147483648
  --machine 0
  --bet-level 4294967297
  --lines 4294967297
  --spins -1)
list(LENGTH cases count)
set(index 0)
while(index LESS count)
  math(EXPR next "${index} + 1")
  list(GET cases ${index} option)
  list(GET cases ${next} value)
  execute_process(COMMAND ${RUNNER} --data-dir ${DATA} --spins 0 ${option} ${value}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT err MATCHES "usage: quorvane")
    message(FATAL_ERROR "${option} ${value}: status ${status}:\n${out}\n${err}")
  endif()
  math(EXPR index "${index} + 2")
endwhile()
