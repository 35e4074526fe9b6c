# What is fixed in the application when it is built. The defaults point at the local server.

set(local_server https://127.0.0.1:18443)

set(FRETZEL_SERVER_URL ${local_server} CACHE STRING "Base address of the server: https, without a closing slash")
set(FRETZEL_PRODUCTION_SERVER_URL https://fretzel.example CACHE STRING
    "FRETZEL_SERVER_URL of production builds; only they report with the production analytics token")
set(FRETZEL_CONTENT_URL ${local_server} CACHE STRING "Base address of the content store, without a closing slash")
set(FRETZEL_STORE_PAGE_URL ${local_server}/store CACHE STRING "The application's page in the device's store")
set(FRETZEL_SOCIAL_GRAPH_URL ${local_server}/graph/ CACHE STRING
    "Base address of the social network's pictures: https, with a closing slash")
set(FRETZEL_SOCIAL_APP_ID 0 CACHE STRING "The application's id at the social network")
set(FRETZEL_PUSH_SENDER_ID 0 CACHE STRING "Sender id of push notifications")
set(FRETZEL_ANALYTICS_PRODUCTION_TOKEN 00000000000000000000000000000001 CACHE STRING
    "Analytics project token for the production server: 32 lower-case hexadecimal digits")
set(FRETZEL_ANALYTICS_DEVELOPMENT_TOKEN 00000000000000000000000000000000 CACHE STRING
    "Analytics project token for any other server: 32 lower-case hexadecimal digits")

# Passwords are sent to this address.
if(NOT FRETZEL_SERVER_URL MATCHES "^https://.*[^/]$")
  message(FATAL_ERROR "FRETZEL_SERVER_URL must be an https address without a closing slash")
endif()
