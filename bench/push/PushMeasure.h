// What the two push consumers (ours and omniORB's) share, free of either ORB: their
// options, the counters their pushAlarm bumps, and the measurement over those counters.
//
//   PushCounts counts;                     // pushAlarm: counts.received (events.length ())
//   ... subscribe ...
//   const PushRates r = measure (counts, options);
//   print ("tovufm", r);
#ifndef TOVUFM_BENCH_PUSH_MEASURE_H
#define TOVUFM_BENCH_PUSH_MEASURE_H

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

struct PushOptions
{
  std::string peer_ior_dir;
  double warmup_seconds = 1.0;
  double seconds = 3.0;
  long wsid = 9001;
};

/// Takes --peer-ior-dir DIR, --warmup S, --seconds S and --wsid N; leaves -ORB options and
/// whatever else to the ORB. False on a missing directory.
inline bool
parse_push_options (int argc, char **argv, PushOptions &options)
{
  for (int i = 1; i + 1 < argc; ++i)
    {
      if (std::strcmp (argv[i], "--peer-ior-dir") == 0)
        options.peer_ior_dir = argv[++i];
      else if (std::strcmp (argv[i], "--warmup") == 0)
        options.warmup_seconds = std::atof (argv[++i]);
      else if (std::strcmp (argv[i], "--seconds") == 0)
        options.seconds = std::atof (argv[++i]);
      else if (std::strcmp (argv[i], "--wsid") == 0)
        options.wsid = std::atol (argv[++i]);
    }
  return !options.peer_ior_dir.empty () && options.seconds > 0;
}

/// Bumped by the consumer's pushAlarm, read by the measuring thread.
struct PushCounts
{
  std::atomic<unsigned long long> pushes{ 0 };
  std::atomic<unsigned long long> events{ 0 };

  void received (unsigned long length)
  {
    this->events.fetch_add (length, std::memory_order_relaxed);
    this->pushes.fetch_add (1, std::memory_order_release);
  }
};

struct PushRates
{
  double pushes_per_second = 0;
  double events_per_second = 0;
  double events_per_push = 0;
};

/// Waits out the warm-up, then counts what arrives during the measured seconds.
inline PushRates
measure (const PushCounts &counts, const PushOptions &options)
{
  using clock = std::chrono::steady_clock;
  std::this_thread::sleep_for (std::chrono::duration<double> (options.warmup_seconds));
  const clock::time_point start = clock::now ();
  const unsigned long long pushes0 = counts.pushes.load (std::memory_order_acquire);
  const unsigned long long events0 = counts.events.load (std::memory_order_relaxed);
  std::this_thread::sleep_for (std::chrono::duration<double> (options.seconds));
  const unsigned long long pushes1 = counts.pushes.load (std::memory_order_acquire);
  const unsigned long long events1 = counts.events.load (std::memory_order_relaxed);
  const double elapsed = std::chrono::duration<double> (clock::now () - start).count ();

  PushRates r;
  r.pushes_per_second = static_cast<double> (pushes1 - pushes0) / elapsed;
  r.events_per_second = static_cast<double> (events1 - events0) / elapsed;
  r.events_per_push = pushes1 > pushes0 ? static_cast<double> (events1 - events0)
                                            / static_cast<double> (pushes1 - pushes0)
                                        : 0;
  return r;
}

/// One line that bench/push/run.sh reads.
inline void
print_rates (const char *consumer, const PushRates &r)
{
  std::printf ("%s events_per_push %.1f pushes_per_second %.0f events_per_second %.0f\n", consumer,
               r.events_per_push, r.pushes_per_second, r.events_per_second);
  std::fflush (stdout);
}

inline std::string
read_ior_file (const std::string &dir, const char *name)
{
  std::string ior;
  if (FILE *f = std::fopen ((dir + "/" + name).c_str (), "r"))
    {
      char buffer[4096];
      while (std::fgets (buffer, sizeof buffer, f) != nullptr)
        ior += buffer;
      std::fclose (f);
    }
  while (!ior.empty () && (ior.back () == '\n' || ior.back () == '\r'))
    ior.pop_back ();
  return ior;
}

#endif /* TOVUFM_BENCH_PUSH_MEASURE_H */
