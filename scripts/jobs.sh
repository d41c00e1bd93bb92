# Sourced by the build and test scripts: job_count prints how many jobs this machine can run at once.
# nproc counts the processors this process may run on (its CPU affinity) but not a CPU quota of its
# control group, which is how containers and CI runners are often limited: a runner given 2 cores of a
# 15-core host would otherwise start 15 compilers. The smaller of the two wins.
#   BC_JOBS=N overrides both.

# The quota of one cgroup folder in whole processors, rounded up; nothing when it has none.
cgroup_cpu_quota() {
  local dir=$1 quota period
  if [ -r "$dir/cpu.max" ]; then                 # cgroup v2: "QUOTA PERIOD" or "max PERIOD"
    read -r quota period <"$dir/cpu.max" || return 0
  elif [ -r "$dir/cpu.cfs_quota_us" ] && [ -r "$dir/cpu.cfs_period_us" ]; then  # v1: -1 is none
    quota=$(cat "$dir/cpu.cfs_quota_us")
    period=$(cat "$dir/cpu.cfs_period_us")
  else
    return 0
  fi
  case $quota in '' | max | -*) return 0 ;; esac
  [ "${period:-0}" -gt 0 ] || return 0
  echo $(((quota + period - 1) / period))
}

job_count() {
  if [ -n "${BC_JOBS:-}" ]; then
    echo "$BC_JOBS"
    return
  fi
  local jobs line path root quota roots=()
  jobs=$(nproc)
  # This process's own cgroups (v2, and v1's cpu controller) and every cgroup above them: a limit set
  # on a parent holds for its children too.
  while IFS= read -r line; do
    path=${line#*:*:}
    case $line in
      0::*) roots=(/sys/fs/cgroup /sys/fs/cgroup/unified) ;;
      *:cpu,cpuacct:* | *:cpuacct,cpu:* | *:cpu:*) roots=(/sys/fs/cgroup/cpu,cpuacct /sys/fs/cgroup/cpu) ;;
      *) continue ;;
    esac
    for root in "${roots[@]}"; do
      [ -d "$root" ] || continue
      while :; do
        path=${path%/}
        quota=$(cgroup_cpu_quota "$root$path")
        if [ -n "$quota" ] && [ "$quota" -lt "$jobs" ]; then jobs=$quota; fi
        [ -n "$path" ] || break
        path=${path%/*}
      done
      path=${line#*:*:}
    done
  done </proc/self/cgroup 2>/dev/null || true
  [ "$jobs" -ge 1 ] || jobs=1
  echo "$jobs"
}
