# Installs the module from BUILD_DIR into WORK_DIR/prefix, builds the host project of this folder
# against it with the module's compiler and flags, installs that program into the same prefix and
# runs it there: it must find the bundles installed under the prefix.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX=... -DBUILD_TYPE=... [-DFLAGS=...]
#         [-DLAUNCHER=...] -P check.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}"
    -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/build)
# Without the override, so the program finds the bundles on its own.
run(${CMAKE_COMMAND} -E env --unset=QUELVO_RESOURCES ${prefix}/bin/quelvo-package-host)
message("${output}")
string(FIND "${output}" "resources ${prefix}/share/quelvo\n" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the bundles were not found under ${prefix}/share/quelvo")
endif()
