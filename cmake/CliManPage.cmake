# Makes rostrix-cli's manual page from its own help, so that the two never differ:
#   cmake -DCLI=<rostrix-cli> -DHELP2MAN=<help2man> -DOUTPUT=<rostrix-cli.1.gz> -P CliManPage.cmake
# help2man turns the program's --help and --version into the page; each command's --help
# becomes a subsection of COMMANDS, shown as printed.
foreach(variable CLI HELP2MAN OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CliManPage.cmake needs -D${variable}=...")
    endif()
endforeach()

get_filename_component(work "${OUTPUT}" DIRECTORY)
set(include_file "${work}/rostrix-cli.h2m")
set(page "${work}/rostrix-cli.1")

set(sections "[COMMANDS]\n")
foreach(command import check export search)
    execute_process(COMMAND "${CLI}" ${command} --help
                    OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CLI} ${command} --help failed (${status})")
    endif()
    # Shown as printed: backslashes escaped, and no line may start a roff request.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(APPEND sections ".SS \"rostrix-cli ${command}\"\n.nf\n${help}\n.fi\n")
endforeach()
string(APPEND sections
       "[FILES]\n"
       ".TP\n.B ./data/pools.dat\n"
       "the list of pools, in the folder where rostrix-cli is started\n"
       ".TP\n.B ./data/<pool>/\n"
       "a pool's settings, rosters and weekly files, as rostrix keeps them; the guide to them "
       "is /usr/share/doc/rostrix/readme.rtf\n")
file(WRITE "${include_file}" "${sections}")

execute_process(COMMAND "${HELP2MAN}" --no-info --section=1
                        "--name=import, check, export and search Rostrix pools from a terminal"
                        "--include=${include_file}" "--output=${page}" "${CLI}"
                RESULT_VARIABLE status ERROR_VARIABLE problem)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed (${status}): ${problem}")
endif()
# Debian installs manual pages compressed; -n leaves out the time, so the bytes repeat.
execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${page} failed (${status})")
endif()
