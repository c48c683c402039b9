# A folder of src/ becomes one static library of all the .cpp files below it.
# A folder with no sources yet becomes an interface library, so that links stay valid.
# The program's entry point (main.cpp) stays out, so tests can link the folder.
function(plenora_folder_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${dir}/main.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  endif()
endfunction()

# Links a target (static or interface) against a library.
function(plenora_link target scope lib)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${lib})
  else()
    target_link_libraries(${target} ${scope} ${lib})
  endif()
endfunction()
