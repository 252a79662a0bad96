# Build constants (build number, version text, built-in certificate) are compiled into one
# generated source of OrvCore, so that changing one of them rebuilds one file.

set(ORV_BUILD_NUMBER 59 CACHE STRING "Build number of the launcher")
set(ORV_VERSION_TEXT "${PROJECT_VERSION}" CACHE STRING "Version text of the launcher")

find_program(OPENSSL_PROGRAM openssl REQUIRED)

include(OrvLeafCertificate)

# The local stand-in login service serves over TLS with a certificate the build makes for
# 127.0.0.1 and localhost; by default the launcher trusts exactly that one in addition to
# the system's authorities. A studio names its own service's certificate instead.
set(ORV_STANDIN_CERT "${CMAKE_BINARY_DIR}/certs/standin-cert.pem")
set(ORV_STANDIN_KEY "${CMAKE_BINARY_DIR}/certs/standin-key.pem")
set(standin_cert_usable FALSE)
if(EXISTS "${ORV_STANDIN_CERT}" AND EXISTS "${ORV_STANDIN_KEY}")
    orv_certificate_is_leaf("${ORV_STANDIN_CERT}" standin_cert_usable)
endif()
if(NOT standin_cert_usable)
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/certs")
    execute_process(
        COMMAND "${OPENSSL_PROGRAM}" req -x509 -newkey rsa:2048 -sha256 -nodes -days 3650
                -subj "/CN=localhost"
                -addext "subjectAltName=DNS:localhost,IP:127.0.0.1"
                -addext "basicConstraints=critical,CA:FALSE"
                -addext "keyUsage=critical,digitalSignature,keyEncipherment"
                -addext "extendedKeyUsage=serverAuth"
                -keyout "${ORV_STANDIN_KEY}" -out "${ORV_STANDIN_CERT}"
        RESULT_VARIABLE cert_result OUTPUT_QUIET ERROR_QUIET)
    if(NOT cert_result EQUAL 0)
        message(FATAL_ERROR "Could not generate the stand-in TLS certificate")
    endif()
endif()

set(ORV_BUILTIN_CERT_PEM "${ORV_STANDIN_CERT}" CACHE FILEPATH
    "PEM file of the login service certificate that the launcher trusts in addition to the system's")
orv_certificate_is_leaf("${ORV_BUILTIN_CERT_PEM}" builtin_cert_is_leaf)
if(NOT builtin_cert_is_leaf)
    message(FATAL_ERROR "ORV_BUILTIN_CERT_PEM (${ORV_BUILTIN_CERT_PEM}) must be the login service's own "
                        "certificate, with basicConstraints CA:FALSE; a certificate authority is refused.")
endif()

# Launcher releases are signed with the studio's Ed25519 release key: the launcher installs an
# update only when its release answer carries a valid signature by the key whose public half is
# compiled in. The build makes a demo key pair outside the source tree (for the demo and the
# tests); a studio sets ORV_RELEASE_PUBLIC_KEY to the public half of its own key.
set(ORV_DEMO_RELEASE_KEY "${CMAKE_BINARY_DIR}/certs/release-key.pem")
if(NOT EXISTS "${ORV_DEMO_RELEASE_KEY}")
    find_program(OPENSSL_PROGRAM openssl REQUIRED)
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/certs")
    execute_process(COMMAND "${OPENSSL_PROGRAM}" genpkey -algorithm ed25519 -out "${ORV_DEMO_RELEASE_KEY}"
        RESULT_VARIABLE release_key_result OUTPUT_QUIET ERROR_QUIET)
    if(NOT release_key_result EQUAL 0)
        message(FATAL_ERROR "Could not generate the demo release key")
    endif()
endif()
if(NOT ORV_RELEASE_PUBLIC_KEY)
    find_program(OPENSSL_PROGRAM openssl REQUIRED)
    execute_process(COMMAND "${OPENSSL_PROGRAM}" pkey -in "${ORV_DEMO_RELEASE_KEY}" -pubout -outform DER
                            -out "${CMAKE_BINARY_DIR}/certs/release-key.pub.der"
        RESULT_VARIABLE release_pub_result OUTPUT_QUIET ERROR_QUIET)
    file(READ "${CMAKE_BINARY_DIR}/certs/release-key.pub.der" release_pub_der HEX)
    string(LENGTH "${release_pub_der}" release_pub_length)
    if(NOT release_pub_result EQUAL 0 OR release_pub_length LESS 64)
        message(FATAL_ERROR "Could not read the public half of the demo release key")
    endif()
    # The DER form ends with the raw 32-byte key.
    math(EXPR release_pub_start "${release_pub_length} - 64")
    string(SUBSTRING "${release_pub_der}" ${release_pub_start} 64 release_pub_hex)
    set(ORV_RELEASE_PUBLIC_KEY "${release_pub_hex}" CACHE STRING
        "Hex of the raw Ed25519 public key that launcher releases must be signed with")
endif()
set(ORV_RELEASE_SIGNING_KEY "${ORV_DEMO_RELEASE_KEY}" CACHE FILEPATH
    "Private release key (PEM) that the demo and the tests publish launcher releases with")
set(ORV_RELEASE_DOWNLOAD_HOSTS "" CACHE STRING
    "Semicolon-separated host[:port] list from which release archives may be downloaded besides the release service's own")
