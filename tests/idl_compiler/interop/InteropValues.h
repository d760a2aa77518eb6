// The values both sides of the interop test send and expect, in plain C++ so that the
// omniORB programs and ours share them.
#ifndef TOVU_TESTS_IDL_COMPILER_INTEROP_VALUES_H
#define TOVU_TESTS_IDL_COMPILER_INTEROP_VALUES_H

namespace interop_values
{
  // ping
  const int ping_a = 7;
  const double ping_c_in = 1.5;
  const short ping_b = -3;
  const double ping_c_out = 2.25;
  const int ping_result = 1007;

  // attributes
  const char name[] = "interop-peer";
  const int counter = 41;

  // note and last_note
  const char note[] = "a note in one direction";

  // echo
  const char echo_s[] = "ab\xc3\xa9";
  const char echo_io_in[] = "cd";
  const char echo_o[] = "out:ab\xc3\xa9";
  const char echo_io_out[] = "dc";
  const char echo_result[] = "ab\xc3\xa9|cd";

  // letter
  const char letter_c = 'x';
  const char letter_result = 'y';
  const unsigned char letter_o = 0xab;

  // big
  const unsigned long long big_u = 0xfffffffffffffff0ULL;
  const float big_f = 0.5f;
  const unsigned short big_us = 65535;
  const long long big_ll_in = -5;
  const long long big_ll_out = -0x123456789abLL;
  const long long big_result = 0x7edcba9876543210LL;

  // move: p and io are moved by (dx, dy); o is p mirrored
  const int point_x = 3, point_y = -4, dx = 10, dy = 20;

  // relabel: the label gets a suffix, the marks one more element
  const char label[] = "first";
  const char label_suffix[] = "+";

  // wrap: a long in, a string out, a double in place of a string
  const int wrap_in = 7;
  const char wrap_out[] = "seven";
  const char wrap_io_in[] = "io";
  const double wrap_io_out = 1.25;

  // refuse
  const char refuse_why[] = "refused on purpose";

  // delete
  const unsigned long delete_class = 3;
  const unsigned long delete_result = 4000000000UL;
}

#endif
