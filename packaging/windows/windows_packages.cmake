# quillomat.exe for Windows users: a zip to unpack and run, and an NSIS installer with a Start-menu
# entry and an uninstaller in the system's list of programs.
install(TARGETS quillomat RUNTIME DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "${QUILLOMAT_MAKER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Oil and gas unit conversion calculator")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUILLOMAT_MAKER_SITE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${PROJECT_NAME}")
# The Start-menu entry: quillomat.exe, shown with the icon the exe carries.
set(CPACK_PACKAGE_EXECUTABLES "quillomat" "${PROJECT_NAME}")
# The exe is linked stripped already (app/CMakeLists.txt): what is packaged is what was tested.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_GENERATOR ZIP NSIS)
# Each generator names its file (quillomat-223.12.0.2-win64.zip, Quillomat-223.12.0.2-win64-setup.exe).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_names.cmake)

# A 64-bit installer for a 64-bit program: it runs where the program runs (64-bit Wine has no
# 32-bit side), installs into the 64-bit Program Files and writes the 64-bit registry view.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_NAME}") # also the Start-menu folder
set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "quillomat.exe")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/quillomat.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/quillomat.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "${QUILLOMAT_MAKER_SITE}")
set(CPACK_NSIS_CONTACT "${QUILLOMAT_CONTACT_EMAIL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
# The uninstaller removes the maker's registry key too once nothing else of the maker's is in it
# (CPack removes only the product's key below it, and later than this runs). Four backslashes make
# one in the installer script: CPack reads its configuration as CMake code once more.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")

# Per machine or per user: CPack's own installer template, asking for administrator rights only
# where the user has them (it insists on them otherwise), and installing a user's own copy into
# that user's AppData\Local\Programs (not the Documents folder) with its Start-menu entry and
# list entry of that user. The template is CMake's, changed in these two places when configured.
set(_template_file ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${_template_file} _template)
function(_quillomat_change_template from to)
    string(FIND "${_template}" "${from}" _at)
    if(_at EQUAL -1)
        message(FATAL_ERROR "${_template_file} no longer holds '${from}': look at the installer template again")
    endif()
    string(REPLACE "${from}" "${to}" _changed "${_template}")
    set(_template "${_changed}" PARENT_SCOPE)
endfunction()
_quillomat_change_template("RequestExecutionLevel admin" "RequestExecutionLevel highest")
_quillomat_change_template([[StrCpy $INSTDIR "$DOCUMENTS\]] [[StrCpy $INSTDIR "$LOCALAPPDATA\Programs\]])
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis-template/NSIS.template.in "${_template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis-template)

include(CPack)
