# Runs the commands of a script in the background, at most VARDEX_JOBS at
# once (default: as many as there are processors). Sourced; the script
# defines job_failed NAME, called for each job that fails, and reads
# jobs_status: 0 while every job that ended has passed, else 1.
# Usage: job NAME COMMAND...   then   wait_for_jobs
jobs=${VARDEX_JOBS:-$(nproc)}
jobs_status=0
declare -A job_names=()

# Waits for one job to end. Bash's wait -n misses a job that ended while
# the script was busy, so the jobs are looked at in turn.
reap_job() {
  local pid code=0
  while true; do
    for pid in "${!job_names[@]}"; do
      kill -0 "$pid" 2>/dev/null && continue
      wait "$pid" || code=$?
      if [ "$code" -ne 0 ]; then
        jobs_status=1
        job_failed "${job_names[$pid]}"
      fi
      unset "job_names[$pid]"
      return
    done
    sleep 0.2
  done
}

# Starts the command as soon as fewer than VARDEX_JOBS jobs run.
job() {
  local name=$1
  shift
  [ "${#job_names[@]}" -lt "$jobs" ] || reap_job
  "$@" &
  job_names[$!]=$name
}

wait_for_jobs() {
  while [ "${#job_names[@]}" -gt 0 ]; do reap_job; done
}
