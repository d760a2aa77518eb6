/*
 * Turns a FaultStore into a CDR octet stream and back, and moves those octets to and from a file.
 * The stream has no field tags, so write_state and read_state must handle the same fields in the
 * same order. save_state holds the store's lock only while it fills memory, and load_state takes
 * it only once the file has been read, so disk access never blocks other users of the store.
 * Sessions and queued events are not part of the state.
 */
#include "SimState.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <vector>

namespace peer::sim
{
  namespace
  {

    // Comes first in the stream, so that a file of another kind is refused before anything else is
    // decoded.
    const char kStateMagic[] = "tovufm-sim-state";
    // Must change whenever the fields or their order change, as read_state accepts just this
    // value.
    constexpr CORBA::ULong kStateVersion = 1;

    void put_string (cdrMemoryStream &out, const std::string &s)
    {
      out.marshalString (s.c_str ());
    }

    std::string get_string (cdrMemoryStream &in)
    {
      // unmarshalString returns an allocated string; the String_var frees it once the copy is
      // made, or if the copy throws.
      CORBA::String_var s = in.unmarshalString ();
      return s.in ();
    }

    void put_time (cdrMemoryStream &out, std::time_t t)
    {
      // Written as 64 bits, so the layout does not depend on the width of time_t.
      static_cast<CORBA::LongLong> (t) >>= out;
    }

    std::time_t get_time (cdrMemoryStream &in)
    {
      CORBA::LongLong t;
      t <<= in;
      return static_cast<std::time_t> (t);
    }

  } // namespace

  // Takes no lock: save_state already holds the mutex, and locking a std::mutex twice in one
  // thread is not allowed. With omniORB's operators `value >>= stream` writes and `value <<=
  // stream` reads.
  void FaultStore::write_state (cdrMemoryStream &out) const
  {
    out.marshalString (kStateMagic);
    kStateVersion >>= out;
    next_csn_ >>= out;
    next_event_id_ >>= out;
    static_cast<CORBA::ULongLong> (random_state_) >>= out;

    // Each map is written as its size and then its entries; read_state loops by that size.
    static_cast<CORBA::ULong> (alarms.size ()) >>= out;
    for (const auto &[csn, a] : alarms)
      {
        // The record carries its own Csn, so the map key is not written separately.
        a.record >>= out;
        put_string (out, a.alarm_name);
        put_string (out, a.mo_name);
        put_string (out, a.ne_name);
        put_time (out, a.occurred);
        put_time (out, a.acknowledged);
        put_time (out, a.cleared);
      }
    static_cast<CORBA::ULong> (comments.size ()) >>= out;
    for (const auto &[csn, c] : comments)
      {
        // A Comment does not hold its alarm's number, so the key goes ahead of it.
        csn >>= out;
        c.number >>= out;
        put_string (out, c.text);
        put_string (out, c.author);
      }
    static_cast<CORBA::ULong> (knowledge.size ()) >>= out;
    for (const auto &[key, k] : knowledge)
      {
        key.first >>= out;
        key.second >>= out;
        put_string (out, k.text);
        put_time (out, k.set_at);
      }
    static_cast<CORBA::ULong> (filter_conditions.size ()) >>= out;
    for (const auto &[id, f] : filter_conditions)
      f >>= out;
  }

  // Decodes into local maps first and replaces the store's contents only at the end, so an
  // exception on the way leaves the store as it was. The caller must hold the mutex.
  void FaultStore::read_state (cdrMemoryStream &in)
  {
    if (get_string (in) != kStateMagic)
      throw CORBA::MARSHAL ();
    CORBA::ULong version, count;
    version <<= in;
    if (version != kStateVersion)
      throw CORBA::MARSHAL ();
    CORBA::Long next_csn, next_event_id;
    CORBA::ULongLong random_state;
    next_csn <<= in;
    next_event_id <<= in;
    random_state <<= in;

    std::map<CORBA::Long, SimAlarm> read_alarms;
    count <<= in;
    // A count larger than the data ends in a MARSHAL exception when the octets run out.
    for (CORBA::ULong i = 0; i < count; ++i)
      {
        SimAlarm a;
        a.record <<= in;
        a.alarm_name = get_string (in);
        a.mo_name = get_string (in);
        a.ne_name = get_string (in);
        a.occurred = get_time (in);
        a.acknowledged = get_time (in);
        a.cleared = get_time (in);
        // Copied before the move, so the key is not read from a moved-from record.
        const CORBA::Long csn = a.record.Csn;
        read_alarms.emplace (csn, std::move (a));
      }
    std::map<CORBA::Long, Comment> read_comments;
    count <<= in;
    for (CORBA::ULong i = 0; i < count; ++i)
      {
        CORBA::Long csn;
        Comment c;
        csn <<= in;
        c.number <<= in;
        c.text = get_string (in);
        c.author = get_string (in);
        read_comments.emplace (csn, std::move (c));
      }
    std::map<std::pair<CORBA::Long, CORBA::Long>, Knowledge> read_knowledge;
    count <<= in;
    for (CORBA::ULong i = 0; i < count; ++i)
      {
        CORBA::Long ne_type, id;
        Knowledge k;
        ne_type <<= in;
        id <<= in;
        k.text = get_string (in);
        k.set_at = get_time (in);
        read_knowledge.emplace (std::make_pair (ne_type, id), std::move (k));
      }
    std::map<CORBA::Long, Tovufm::FilterCond> read_filters;
    count <<= in;
    for (CORBA::ULong i = 0; i < count; ++i)
      {
        Tovufm::FilterCond f;
        f <<= in;
        const CORBA::Long id = f.FilterID;
        read_filters.emplace (id, std::move (f));
      }
    // Numbers handed out before go on from where they were, never back.
    CORBA::Long highest_csn = 0;
    // The map is sorted by number, so its last key is the highest. With a saved next number of 5
    // and a highest alarm of 9, counting goes on at 10; a saved 12 stays 12.
    if (!read_alarms.empty ())
      highest_csn = read_alarms.rbegin ()->first;
    if (next_csn <= highest_csn)
      next_csn = highest_csn + 1;

    alarms = std::move (read_alarms);
    comments = std::move (read_comments);
    knowledge = std::move (read_knowledge);
    filter_conditions = std::move (read_filters);
    next_csn_ = next_csn;
    next_event_id_ = next_event_id;
    random_state_ = random_state;
    // Events still queued describe alarms of the contents just replaced.
    events_.clear ();
  }

  bool load_state (FaultStore &store, const std::string &path, std::string &error)
  {
    std::ifstream file (path, std::ios::binary);
    if (!file)
      {
        // Only a missing file counts as a first start; other failures to open, such as a denied
        // permission, are reported.
        if (errno == ENOENT)
          return true;
        error = "cannot read the state file " + path + ": " + std::strerror (errno);
        return false;
      }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<char> octets ((std::istreambuf_iterator<char> (file)),
                                    std::istreambuf_iterator<char> ());
    if (file.bad ())
      {
        error = "cannot read the state file " + path;
        return false;
      }
    // Copied into a stream of its own, the octets keep the alignment they were
    // written with.
    cdrMemoryStream in;
    in.put_octet_array (reinterpret_cast<const CORBA::Octet *> (octets.data ()),
                        static_cast<int> (octets.size ()));
    // Reading has to start at the first octet, where the magic string lies.
    in.rewindInputPtr ();
    try
      {
        std::lock_guard<std::mutex> lock (store.mutex);
        store.read_state (in);
      }
    catch (const CORBA::SystemException &)
      {
        error = "the state file " + path + " is damaged or of another version";
        return false;
      }
    catch (const std::bad_alloc &)
      {
        error = "the state file " + path + " is damaged: it asks for more memory than there is";
        return false;
      }
    return true;
  }

  bool save_state (FaultStore &store, const std::string &path, std::string &error)
  {
    cdrMemoryStream out;
    {
      // The inner block releases the lock before the disk is touched.
      std::lock_guard<std::mutex> lock (store.mutex);
      store.write_state (out);
    }
    // In the same directory as `path`, so the rename stays within one file system and replaces the
    // old file in one step. Calls for the same path must not overlap, since they share this name.
    const std::string temp_path = path + ".tmp";
    {
      std::ofstream file (temp_path, std::ios::binary | std::ios::trunc);
      file.write (static_cast<const char *> (out.bufPtr ()),
                  static_cast<std::streamsize> (out.bufSize ()));
      // A failed open or write leaves the stream in a failed state, so this one test covers them
      // as well as the flush. The block then closes the file before it is renamed.
      if (!file.flush ())
        {
          error = "cannot write " + temp_path + ": " + std::strerror (errno);
          std::remove (temp_path.c_str ());
          return false;
        }
    }
    if (std::rename (temp_path.c_str (), path.c_str ()) != 0)
      {
        error = "cannot rename " + temp_path + " to " + path + ": " + std::strerror (errno);
        std::remove (temp_path.c_str ());
        return false;
      }
    return true;
  }

} // namespace peer::sim
