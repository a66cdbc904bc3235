# The languages the game is translated into, as their catalogues and help texts are named
# (vantaro_<code>.ts, help.<code>.txt): a language's own code ("de"), or language and country
# where the country's usage is meant ("pt_BR"). Everything that needs the list takes it from
# here: the build and its checks, the launcher's help texts, the package, the tests, and
# scripts/update-translations.sh, which runs this file on its own (cmake -P) to print it.
set(VANTARO_LANGUAGES de fr es it pt_BR)

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE ";" " " vantaro_printed "${VANTARO_LANGUAGES}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${vantaro_printed}")
endif()
