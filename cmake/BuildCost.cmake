# Cheaper builds: the test folders compile in unity batches. tools/standalone-check (run by CI)
# configures with UNITY=OFF and compiles every file of those targets on its own, so no file leans
# on a batch neighbour. The module's libraries stay file by file: many of their files keep a
# file-local instance pointer of the same name, which a batch would merge.
option(UNITY "Unity batches for the test folders" ON)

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
