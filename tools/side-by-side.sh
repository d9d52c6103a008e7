#!/usr/bin/env bash
# tools/side-by-side.sh LABEL 'COMMAND' [LABEL 'COMMAND']…: runs the commands at once, with each line that they print led
# by its label, and fails if any of them fails. A command is split into words as the shell would, but not expanded.
set -euo pipefail
pids=()
while (($#)); do
    label=$1
    read -ra words <<<"$2"
    shift 2
    (
        "${words[@]}" 2>&1 | sed -u "s|^|$label: |"
        exit "${PIPESTATUS[0]}"
    ) &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
exit $status
