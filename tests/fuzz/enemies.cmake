# Parsers of the enemy and boss content: the template descriptions.
runestorm_fuzz_target(game_templates SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_templates_fuzz.cpp LIBS game)
