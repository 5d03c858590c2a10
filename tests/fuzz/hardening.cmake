# Parsers of the game's data files, the level importer's inputs and the
# values a launch reads back from the preference store.
set(HARDENING_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
runestorm_fuzz_target(asset_data SOURCES ${HARDENING_FUZZ_DIR}/asset_data_fuzz.cpp LIBS game)
runestorm_fuzz_target(art SOURCES ${HARDENING_FUZZ_DIR}/art_fuzz.cpp LIBS engine)
runestorm_fuzz_target(synth SOURCES ${HARDENING_FUZZ_DIR}/synth_fuzz.cpp LIBS engine)
runestorm_fuzz_target(animator SOURCES ${HARDENING_FUZZ_DIR}/animator_fuzz.cpp LIBS engine)
runestorm_fuzz_target(level_table SOURCES ${HARDENING_FUZZ_DIR}/level_table_fuzz.cpp LIBS game)
runestorm_fuzz_target(level_import_files SOURCES ${HARDENING_FUZZ_DIR}/level_import_files_fuzz.cpp LIBS game)
runestorm_fuzz_target(prefs_store SOURCES ${HARDENING_FUZZ_DIR}/prefs_store_fuzz.cpp LIBS engine)
runestorm_fuzz_target(stored_text SOURCES ${HARDENING_FUZZ_DIR}/stored_text_fuzz.cpp LIBS game)
