// What a checking servant does in every operation: note the call, compare each in-value
// with the fixture of its path, answer with the fixtures of the result and out-values.
//
//   const UpcallChecks call (log, "login");
//   call.in (opInfo, "opInfo");                      // BAD_PARAM at the first difference
//   records = call.out<Tovufm::AlmRecordSeq> ("almRecords");
//   return call.result ();
//
// A difference is also kept in the log with its path, so a test names it without reading
// the client's side.
#ifndef TOVUFM_TESTS_SKELETONS_UPCALL_CHECKS_H
#define TOVUFM_TESTS_SKELETONS_UPCALL_CHECKS_H

#include "FixtureValues.h"

#include <mutex>
#include <string>
#include <vector>

/// The calls the servants received, from whichever thread served them.
class CallLog
{
public:
  void called (const std::string &operation);
  void differs (const std::string &what);
  void clear ();

  std::vector<std::string> operations () const;
  std::vector<std::string> differences () const;

private:
  mutable std::mutex lock_;
  std::vector<std::string> operations_;
  std::vector<std::string> differences_;
};

class UpcallChecks
{
public:
  UpcallChecks (CallLog &log, const char *operation);

  /// Throws CORBA::BAD_PARAM with the peer's minor code for the path when @a value is not
  /// the fixture of "<operation>.in.<param>".
  template <class T> void in (const T &value, const char *param) const
  {
    if (auto d = fixture_values::difference (value, this->path ("in", param)))
      this->reject (*d);
  }

  /// A new value holding the fixture of "<operation>.out.<param>", for an _out parameter.
  template <class T> T *out (const char *param) const
  {
    T *value = new T ();
    fixture_values::fill (*value, this->path ("out", param));
    return value;
  }
  /// Gives a fixed-size out-value the fixture of "<operation>.out.<param>".
  template <class T> void fill_out (T &value, const char *param) const
  {
    fixture_values::fill (value, this->path ("out", param));
  }
  CORBA::Long out_long (const char *param) const;
  char *out_string (const char *param) const;

  /// The fixture of "<operation>.result".
  CORBA::Long result () const;

  const std::string &operation () const { return this->operation_; }

private:
  std::string path (const char *direction, const char *param) const;
  [[noreturn]] void reject (const fixture_values::Difference &d) const;

  CallLog &log_;
  const std::string operation_;
};

#endif /* TOVUFM_TESTS_SKELETONS_UPCALL_CHECKS_H */
