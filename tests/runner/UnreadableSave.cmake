# Runs the runner (RUNNER) on a data folder (DATA) whose save file cannot be
# read: its player line must say so, not "loaded".
file(REMOVE_RECURSE ${DATA})
file(WRITE ${DATA}/files/save.data "not a save file")
execute_process(COMMAND ${RUNNER} --data-dir ${DATA} --spins 1 OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the runner ended with ${status}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "level 0, 2000\\.00 coins \\(the save file was unreadable: a new player started\\)")
  message(FATAL_ERROR "no word of the unreadable save:\n${out}")
endif()
