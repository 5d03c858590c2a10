# Unity builds: each target's sources are compiled in batches, several .cpp
# files of one folder in one translation unit, which parses the heavy headers
# (JSON, GoogleTest, the standard library) once per batch instead of once per
# file. Batches follow folders so that files added in one folder only reshuffle
# that folder's batches.
#
# A name local to a file (anonymous namespace, static) then shares its
# translation unit with the other files of its batch; two files defining the
# same one fail to compile, and the error names both files. Rename the helper
# (README.md, "Unity builds"), or as a last resort keep the file out of its
# batch with set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON).
option(RUNESTORM_UNITY "Compile sources in batches (unity builds)" ON)
set(RUNESTORM_UNITY_BATCH 12 CACHE STRING "Largest number of .cpp files of one folder in one batch")

function(runestorm_unity_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  # Two passes: count each folder's files, then spread them evenly over the
  # fewest batches that keep each within RUNESTORM_UNITY_BATCH.
  set(keys "")
  set(batched "")
  foreach(source ${sources})
    get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT source MATCHES "\\.cpp$" OR skip)
      continue()
    endif()
    list(APPEND batched ${source})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND keys ${key})
    if(NOT DEFINED total_${key})
      set(total_${key} 0)
      set(seen_${key} 0)
    endif()
    math(EXPR total_${key} "${total_${key}} + 1")
  endforeach()
  list(LENGTH keys count)
  if(count LESS 2)
    return()
  endif()
  foreach(source ${batched})
    list(POP_FRONT keys key)
    math(EXPR batches "(${total_${key}} + ${RUNESTORM_UNITY_BATCH} - 1) / ${RUNESTORM_UNITY_BATCH}")
    math(EXPR batch "${seen_${key}} * ${batches} / ${total_${key}}")
    math(EXPR seen_${key} "${seen_${key}} + 1")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # g++ spares the main file from this warning (its types have one definition)
  # but in a batch every .cpp is an included file, so it would fire on a .cpp's
  # own types with no linkage, such as a lambda kept in a coroutine frame.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Every library and executable below `directory`, including those added later
# by other folders' CMake files.
function(runestorm_unity_all directory)
  if(NOT RUNESTORM_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    runestorm_unity_target(${target})
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    runestorm_unity_all(${subdirectory})
  endforeach()
endfunction()
