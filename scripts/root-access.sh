# How the setup scripts reach root for the little that needs it; sourced by
# install-deps.sh and install-config.sh.
#
# root_access sets the array AS_ROOT to the command prefix that runs a command
# as root and returns 0, or returns 1 when there is none that can succeed:
#   - as root: nothing;
#   - through sudo without a password (`sudo -n`: no password needed, or one
#     typed a moment ago);
#   - through sudo with a password, only where the user can give one: at a
#     terminal, and as a member of a group that sudo lets in on Debian
#     (sudo, admin, wheel). The password is asked once, here.
# Anyone else is asked for no password at all: sudo would ask three times and
# refuse, so the caller names what root must do instead.
root_access() {
    AS_ROOT=()
    [ "$(id -u)" -eq 0 ] && return 0
    command -v sudo >/dev/null 2>&1 || return 1
    if sudo -n true 2>/dev/null; then
        AS_ROOT=(sudo -n)
        return 0
    fi
    [ -t 0 ] || return 1
    local group
    for group in $(id -Gn); do
        case "$group" in
        sudo | admin | wheel)
            sudo -v || return 1
            AS_ROOT=(sudo)
            return 0
            ;;
        esac
    done
    return 1
}
