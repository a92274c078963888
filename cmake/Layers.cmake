# The layers are fenced by their include paths: each library sees its own and the
# lower layers' headers only, so an upward include does not build.
#
# quorvane_layer_root(<target> <folder>) gives <target> (PUBLIC, so users see it too)
# an include root that holds <folder> of the source tree and nothing else, as a link
# under the build folder; includes keep their "<folder>/..." form.
function(quorvane_layer_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
