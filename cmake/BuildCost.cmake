# Cheaper builds: the test folders compile in unity batches, and the engine, the module's layers
# and the test folders take the standard (and test-framework) headers precompiled. tools/standalone-check
# (run by CI) configures with UNITY=OFF and PCH=OFF and compiles every file of those targets on its
# own, so no file leans on a batch neighbour or on a header it does not include. The module's
# libraries stay file by file: many of their files keep a file-local instance pointer of the same
# name, which a batch would merge.
option(UNITY "Unity batches for the test folders" ON)
option(PCH "Precompiled standard and test-framework headers" ON)

# Files that clash with a batch neighbour (a file-local name used twice, a macro left defined),
# relative to the source root: each is compiled alone. A new clash goes here rather than into a
# rename across the tree.
set(UNITY_ALONE
  tests/com/security/model/config/ConfigFetchTest.cpp
  tests/com/security/model/config/ConfigKeysTest.cpp
  tests/com/security/model/config/MessageTableTest.cpp
  tests/com/security/model/config/ServerAddrTest.cpp
  tests/com/security/model/sound/SoundTest.cpp
  tests/com/security/network/dispatcher/LobbyPacketsTest.cpp
  tests/engine/render/HostContextRenderTest.cpp
  tests/engine/sprites/SpriteFrameCacheTest.cpp
  tests/games/chan/ChanRenderTest.cpp
  tests/games/chan/ChanReplayTest.cpp
  tests/games/chan/ChanTableTest.cpp
  tests/games/sam/rules/SAMSuggestionTest.cpp
  tests/games/sam/table/SAMMotionTest.cpp
  tests/lobby/net/UnansweredWaitTest.cpp
  tests/ui/chat/ChatGridTest.cpp
  tools/devserver/tests/LiengRoomTest.cpp
  tools/devserver/tests/MauBinhRoomTest.cpp
  tools/devserver/tests/SamRoomTest.cpp
)

# build_cost(target [BATCH n]): the target's files in unity batches of n (8 by default); files
# added to the target later are batched too but not matched against UNITY_ALONE.
function(build_cost target)
  cmake_parse_arguments(B "" "BATCH" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BUILD_COST_TARGETS ${target})
  if(NOT UNITY)
    return()
  endif()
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
endfunction()

# The headers nearly every file parses. Only these: a header of our own here would rebuild every
# target when it changes.
set(PCH_STD_HEADERS algorithm array cmath cstdint cstdio cstring functional map memory string utility
  vector)

# precompiled(target GROUP name [TEST]): the standard headers (and gtest with TEST) precompiled for
# the target. The first target of a group compiles them, the others of the group reuse that
# (their compile flags and definitions must match, or the compiler refuses it and the build fails).
function(precompiled target)
  cmake_parse_arguments(P "TEST" "GROUP" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BUILD_COST_TARGETS ${target})
  if(NOT PCH)
    return()
  endif()
  get_property(donor GLOBAL PROPERTY PCH_DONOR_${P_GROUP})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    return()
  endif()
  set(headers "")
  foreach(h ${PCH_STD_HEADERS})
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:<${h}$<ANGLE-R>>")
  endforeach()
  if(P_TEST)
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:<gtest/gtest.h$<ANGLE-R>>")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  set_property(GLOBAL PROPERTY PCH_DONOR_${P_GROUP} ${target})
endfunction()

# without_sanitizers(target): a tool the build runs (the asset generators) is built without the
# sanitizers, which make it many times slower; the engine code it shares is checked by the tests.
function(without_sanitizers target)
  foreach(prop COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(opts ${target} ${prop})
    if(opts)
      list(FILTER opts EXCLUDE REGEX "^-f(no-)?sanitize")
      set_property(TARGET ${target} PROPERTY ${prop} ${opts})
    endif()
  endforeach()
endfunction()
