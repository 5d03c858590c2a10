# Parsers of what servers answer: the "Date" header, the server-info bodies,
# the JSON replies of the archive and the mini-game bridge.
runestorm_fuzz_target(http_date SOURCES ${CMAKE_CURRENT_LIST_DIR}/http_date_fuzz.cpp LIBS game)
runestorm_fuzz_target(server_info SOURCES ${CMAKE_CURRENT_LIST_DIR}/server_info_fuzz.cpp LIBS game)
runestorm_fuzz_target(net_replies SOURCES ${CMAKE_CURRENT_LIST_DIR}/net_replies_fuzz.cpp LIBS game)
