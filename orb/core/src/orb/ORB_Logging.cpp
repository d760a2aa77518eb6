/*
 * Points ACE's log at a file, sets how much prefix its lines carry and traces the ORB options that
 * have no effect. apply_logging_options () switches the file first and the prefix next, so its own
 * notices already use both. One backend object serves the whole process: a later ORB naming
 * another file closes the earlier one, and a lock keeps that from happening in the middle of a
 * record.
 */
#include "orb/ORB_Logging.h"

#include "ace/Log_Msg.h"
#include "ace/Log_Msg_Backend.h"
#include "ace/Log_Record.h"

#include <cstdio>
#include <mutex>
#include <strings.h>

namespace
{
  /// ACE's custom log sink writing to one file. Process-wide, as ACE's sink is: the last
  /// -ORBLogFile given wins.
  class Log_File_Backend : public ACE_Log_Msg_Backend
  {
  public:
    int open (const ACE_TCHAR *) override { return 0; }
    int reset () override { return 0; }
    int close () override { return 0; }

    ssize_t log (ACE_Log_Record &record) override
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->file_ == nullptr)
        return -1;
      // Only the two prefix flags are passed on, so the file's lines follow what use_verbosity ()
      // set.
      const u_long verbose =
        ACE_LOG_MSG->flags () & (ACE_Log_Msg::VERBOSE | ACE_Log_Msg::VERBOSE_LITE);
      record.print (ACE_TEXT (""), verbose, this->file_);
      // Flushed after each record, so lines already logged do not wait in the stdio buffer if the
      // process dies.
      std::fflush (this->file_);
      return 0;
    }

    /// False when @a path cannot be opened; the previous file stays then.
    bool use (const std::string &path)
    {
      // The new file is opened before the old one is closed, so a failure returns with the old one
      // still in use. Mode "a" keeps what the file already holds.
      FILE *f = std::fopen (path.c_str (), "a");
      if (f == nullptr)
        return false;
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->file_ != nullptr)
        std::fclose (this->file_);
      this->file_ = f;
      return true;
    }

  private:
    std::mutex lock_;
    FILE *file_ = nullptr;
  };

  Log_File_Backend &log_file_backend ()
  {
    // Never destroyed: ACE may log through it until the process ends.
    static Log_File_Backend *backend = new Log_File_Backend;
    return *backend;
  }

  void use_log_file (const std::string &path)
  {
    if (!log_file_backend ().use (path))
      {
        ACE_ERROR ((LM_ERROR, ACE_TEXT ("TAO (%P|%t) - ORB_init: cannot open log file %C\n"),
                    path.c_str ()));
        return;
      }
    // Reached only with a file open. The backend is in place before CUSTOM turns it on, and stderr
    // and the stream are turned off last.
    ACE_Log_Msg::msg_backend (&log_file_backend ());
    ACE_LOG_MSG->set_flags (ACE_Log_Msg::CUSTOM);
    ACE_LOG_MSG->clr_flags (ACE_Log_Msg::STDERR | ACE_Log_Msg::OSTREAM);
  }

  void use_verbosity (int level)
  {
    // Both flags are cleared first, since they outlive one ORB: level 1 after an earlier level 2
    // would otherwise leave VERBOSE set as well.
    ACE_LOG_MSG->clr_flags (ACE_Log_Msg::VERBOSE | ACE_Log_Msg::VERBOSE_LITE);
    if (level == 1)
      ACE_LOG_MSG->set_flags (ACE_Log_Msg::VERBOSE_LITE);
    else if (level >= 2)
      ACE_LOG_MSG->set_flags (ACE_Log_Msg::VERBOSE);
  }
}

void
TAO::details::apply_logging_options (const ORB_Options &options)
{
  if (!options.log_file.empty ())
    use_log_file (options.log_file);
  // Level 0 leaves the flags as the process has them, rather than clearing them.
  if (options.verbose_logging != 0)
    use_verbosity (options.verbose_logging);
  for (const std::string &entry : options.service_configuration)
    if (options.debug_level > 0)
      ACE_DEBUG ((LM_NOTICE,
                  ACE_TEXT ("TAO (%P|%t) - ORB_init: service configuration \"%C\" not used: ")
                    ACE_TEXT ("this ORB needs none\n"),
                  entry.c_str ()));
  if (options.debug_level <= 0)
    return;
  if (!options.nodelay)
    ACE_DEBUG ((LM_NOTICE, ACE_TEXT ("TAO (%P|%t) - ORB_init: -ORBNodelay 0 not used: ")
                             ACE_TEXT ("connections always send without delay\n")));
  if (options.use_shared_profile)
    ACE_DEBUG ((LM_NOTICE, ACE_TEXT ("TAO (%P|%t) - ORB_init: -ORBUseSharedProfile 1 not ")
                             ACE_TEXT ("used: references carry one profile per endpoint\n")));
  // Case is ignored, so "no" and "NO" both pass without a trace.
  if (strcasecmp (options.collocation.c_str (), "no") != 0)
    ACE_DEBUG ((LM_NOTICE,
                ACE_TEXT ("TAO (%P|%t) - ORB_init: -ORBCollocation %C not used: ")
                  ACE_TEXT ("calls on servants of this process go through GIOP\n"),
                options.collocation.c_str ()));
}
