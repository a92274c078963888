# Runs the views' pictures (VIEWSHOTS) into DIR with a known view and a name of
# none: it must end with status 2 naming the unknown one, before any picture.
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${VIEWSHOTS} ${DIR} ShopPopup NoSuchPopup OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "viewshots: no view NoSuchPopup")
  message(FATAL_ERROR "status ${status}:\n${out}\n${err}")
endif()
if(EXISTS ${DIR}/ShopPopup.png)
  message(FATAL_ERROR "a picture was taken before the unknown name was reported")
endif()
