# reminder_core: the alert model, its day and time rules, the catch-up of missed minutes, the texts and
# captions of the three languages, the file and the reminder's own settings; Qt Core only, no widgets.
add_library(reminder_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/captions.cpp ${CMAKE_CURRENT_LIST_DIR}/captions.h
    ${CMAKE_CURRENT_LIST_DIR}/catchup.cpp ${CMAKE_CURRENT_LIST_DIR}/catchup.h
    ${CMAKE_CURRENT_LIST_DIR}/event.cpp ${CMAKE_CURRENT_LIST_DIR}/event.h
    ${CMAKE_CURRENT_LIST_DIR}/instancelock.cpp ${CMAKE_CURRENT_LIST_DIR}/instancelock.h
    ${CMAKE_CURRENT_LIST_DIR}/options.cpp ${CMAKE_CURRENT_LIST_DIR}/options.h
    ${CMAKE_CURRENT_LIST_DIR}/remind.cpp ${CMAKE_CURRENT_LIST_DIR}/remind.h
    ${CMAKE_CURRENT_LIST_DIR}/rules.cpp ${CMAKE_CURRENT_LIST_DIR}/rules.h
    ${CMAKE_CURRENT_LIST_DIR}/texts.cpp ${CMAKE_CURRENT_LIST_DIR}/texts.h
)
target_include_directories(reminder_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(reminder_core PUBLIC platform desktop Qt6::Core)
