# SPDX-License-Identifier: GPL-3.0-or-later
# Copies SOURCE to DESTINATION when SOURCE exists.
if(EXISTS "${SOURCE}")
    file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
endif()
