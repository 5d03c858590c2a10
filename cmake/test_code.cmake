# Test executables compile their own code at -Og. Test code is about half of
# each build's compile time, and -Og compiles it in about 60% of the time of
# -O2 (or of -O1 under the sanitizers), while the libraries under test keep the
# build's level. Fuzz targets keep it too: their time limit counts executions.
option(RUNESTORM_TEST_OG "Compile the test executables' own code at -Og" ON)

function(runestorm_test_code_all directory)
  if(NOT RUNESTORM_TEST_OG)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      # Last on the command line, so it wins over the build type's level.
      target_compile_options(${target} PRIVATE -Og)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    if(NOT subdirectory MATCHES "/tests/fuzz$")
      runestorm_test_code_all(${subdirectory})
    endif()
  endforeach()
endfunction()
