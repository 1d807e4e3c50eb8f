# The reminder program. Its window, tray and timer are not built yet: main.cpp is a placeholder that
# carries the program's version record and says so when started.
add_executable(reminder ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
if(COMMAND zorvanik_version_record)
    zorvanik_version_record(reminder 1 0 1 49)
endif()
install(TARGETS reminder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
