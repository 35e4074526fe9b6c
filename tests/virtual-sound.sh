# A private sound server with a virtual speaker and microphone. Source this file from bash; it needs the
# packages pulseaudio and pulseaudio-utils.
#
#   start_virtual_sound             programs started from here on use the virtual devices
#   paplay --device=mic guitar.wav  is heard by the microphone
#   parec --device=out.monitor      records what the speaker plays
#   stop_virtual_sound
#
# Both devices run at 48 kHz in 16-bit stereo, like most sound cards and unlike what the application asks for.

start_virtual_sound() {
    VIRTUAL_SOUND_DIR=${VIRTUAL_SOUND_DIR:-$(mktemp -d)}
    export VIRTUAL_SOUND_DIR PULSE_SERVER=unix:$VIRTUAL_SOUND_DIR/socket
    local format="rate=48000 channels=2 format=s16le norewinds=1"

    # Qt hides monitor sources, hence the remapping.
    HOME=$VIRTUAL_SOUND_DIR XDG_RUNTIME_DIR=$VIRTUAL_SOUND_DIR XDG_CONFIG_HOME=$VIRTUAL_SOUND_DIR \
        pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        -L "module-null-sink sink_name=out $format" \
        -L "module-null-sink sink_name=mic $format" \
        -L "module-remap-source master=mic.monitor source_name=vmic" \
        -L "module-native-protocol-unix socket=$VIRTUAL_SOUND_DIR/socket auth-anonymous=1" \
        </dev/null >"$VIRTUAL_SOUND_DIR/log" 2>&1 &
    echo $! >"$VIRTUAL_SOUND_DIR/pid"
    disown

    for _ in {1..600}; do
        pactl set-default-sink out 2>/dev/null && pactl set-default-source vmic && return 0
        sleep 0.1
    done
    cat "$VIRTUAL_SOUND_DIR/log" >&2
    return 1
}

# Sends the server a signal: KILL for a crash, STOP and CONT for a hang.
signal_virtual_sound() {
    kill "-$1" "$(cat "$VIRTUAL_SOUND_DIR/pid")"
}

stop_virtual_sound() {
    [[ -n ${VIRTUAL_SOUND_DIR:-} ]] || return 0
    signal_virtual_sound KILL 2>/dev/null || true
    rm -rf "$VIRTUAL_SOUND_DIR"
    unset VIRTUAL_SOUND_DIR PULSE_SERVER
}
