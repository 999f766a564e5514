# The secrets behind the enciphered preferences. A published build sets its own, with -DNAME=VALUE, and keeps them for
# good: a build with other secrets finds none of the player's data.

# Declares the setting NAME, of LENGTH characters out of CHARACTERS, and hands it to the one source that holds it.
function(palq_secret name characters length default description)
    set(${name} ${default} CACHE STRING "${description}")
    string(LENGTH "${${name}}" actual)
    if(NOT actual EQUAL length OR NOT "${${name}}" MATCHES "^[${characters}]+$")
        message(FATAL_ERROR "${name} must be ${length} characters out of ${characters}.")
    endif()
    set_property(SOURCE src/game/core/save/Secrets.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${name}="${${name}}")
endfunction()

palq_secret(PALQ_KEY_NAME_PASS_PHRASE A-Za-z0-9 25 Qv7ptRw2Lb9Yh6cNe0uTj5GxK "Salts the names of the preferences")
palq_secret(PALQ_VALUE_PASS_PHRASE A-Za-z0-9 40 Wq8nZe5rTy1uPo4iLk7jHg2fDs6aXc9vBm3nQw0E "Enciphers their values")
palq_secret(PALQ_DERIVATION_SALT A-Fa-f0-9 16 5ea1039d72c84bf0 "Salts the derivation of keys from both pass phrases")
palq_secret(PALQ_UTILITY_KEY 0-9 16 8073159264817305 "The key of the Encrypt class")
