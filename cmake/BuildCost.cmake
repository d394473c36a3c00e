# Cheaper builds: unity batches for the module's libraries and the test folders, and precompiled
# third-party headers. Both are on by default; tools/standalone-check (run by CI) builds neither
# and compiles every file on its own, so no file leans on a batch neighbour or on the PCH.
option(UNITY "Unity batches for the larger libraries and the test folders" OFF)
option(PCH "Precompiled third-party headers (GoogleTest, RapidJSON, the standard library)" OFF)

# Files that clash with a batch neighbour (a file-local name used twice, a macro left defined):
# each is compiled alone. Paths relative to the source root; new clashes go here rather than
# renaming across the tree.
set(UNITY_ALONE
)

# build_cost(target [BATCH n] [PCH headers...]): unity batches of n files (8 by default) and the
# given headers precompiled for the target.
function(build_cost target)
  cmake_parse_arguments(B "" "BATCH" "PCH" ${ARGN})
  if(UNITY)
    if(NOT B_BATCH)
      set(B_BATCH 8)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${B_BATCH})
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(s ${sources})
      get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${dir})
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
      if(rel IN_LIST UNITY_ALONE)
        set_source_files_properties(${abs} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  if(PCH AND B_PCH)
    target_precompile_headers(${target} PRIVATE ${B_PCH})
  endif()
endfunction()
