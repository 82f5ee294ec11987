#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "link/base64url.h"
#include "link/circuit_link.h"
#include "link/percent_encoding.h"
#include "link/well_formed_utf8.h"

namespace volterna {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// RFC 4648, section 10, without the padding that section 5's form leaves
// out; and the two characters where base64url differs from base 64
// (0xFB 0xFF is "+/8=" there).
TEST(Base64Url, EncodesAndDecodesTheRfcVectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},           {"f", "Zg"},           {"fo", "Zm8"},
      {"foo", "Zm9v"},    {"foob", "Zm9vYg"},    {"fooba", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "-_8"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64UrlEncoded(bytes), text) << bytes;
    EXPECT_EQ(Base64UrlDecoded(text), bytes) << text;
  }
}

TEST(Base64Url, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Each of the three lengths modulo 3 ends the text differently.
  for (const std::size_t length : {254u, 255u, 256u}) {
    const std::string piece = bytes.substr(0, length);
    EXPECT_EQ(Base64UrlDecoded(Base64UrlEncoded(piece)), piece) << length;
  }
}

TEST(Base64Url, RefusesWhatItDoesNotWrite) {
  for (const std::string_view text : {
           "Zm9v=",    // padding
           "Zm8=",     // padding that fills a group
           "Zm9v+w",   // base 64's alphabet, not base64url's
           "Zm9v/w",   //
           "Zm9 v",    // a blank
           "Z",        // one character over a group: six bits, no byte
           "Zm9vY",    //
           "Zh",       // bits left over that are not zero ("Zg" is "f")
           "Zm9",      // ("Zm8" is "fo")
       }) {
    EXPECT_EQ(Base64UrlDecoded(text), std::nullopt) << text;
  }
}

// encodeURIComponent's results, from its definition: the unreserved marks
// stay, every other byte of the UTF-8 is escaped in capitals.
TEST(PercentEncoding, EncodesAsEncodeUriComponent) {
  EXPECT_EQ(PercentEncoded("qarku ë.txt"), "qarku%20%C3%AB.txt");
  EXPECT_EQ(PercentEncoded("a+b&c=d#e/f?g%"), "a%2Bb%26c%3Dd%23e%2Ff%3Fg%25");
  EXPECT_EQ(PercentEncoded("AZaz09-_.!~*'()"), "AZaz09-_.!~*'()");
  EXPECT_EQ(PercentEncoded("€"), "%E2%82%AC");
}

TEST(PercentEncoding, DecodesEitherCaseAndRefusesBrokenEscapes) {
  EXPECT_EQ(PercentDecoded("qarku%20%c3%ab.txt"), "qarku ë.txt");
  EXPECT_EQ(PercentDecoded("a+b"), "a+b");
  for (const std::string_view text : {"%", "%2", "a%zz", "%g0"}) {
    EXPECT_EQ(PercentDecoded(text), std::nullopt) << text;
  }
}

TEST(WellFormedUtf8, FollowsUnicodesTable) {
  for (const std::string_view good : {""sv, "abc\n"sv, "\xC3\xAB"sv, "\xE2\x82\xAC"sv,
                                      "\xF4\x8F\xBF\xBF"sv, "\xED\x9F\xBF"sv}) {
    EXPECT_TRUE(IsWellFormedUtf8(good)) << good;
  }
  for (const std::string_view bad : {
           "\x80"sv,              // a stray continuation byte
           "\xC3"sv,              // cut short
           "a\xC3(b"sv,           // continuation missing
           "\xC0\x80"sv,          // overlong NUL
           "\xE0\x80\x80"sv,      // overlong
           "\xED\xA0\x80"sv,      // a surrogate, U+D800
           "\xF4\x90\x80\x80"sv,  // above U+10FFFF
           "\xF5\x80\x80\x80"sv,  //
           "\xE2\x82"sv,          // cut short
       }) {
    EXPECT_FALSE(IsWellFormedUtf8(bad)) << bad;
  }
}

std::string_view FragmentOf(std::string_view link) { return link.substr(link.find('#') + 1); }

TEST(CircuitLink, PutsStreamAndNameAfterTheBase) {
  EXPECT_EQ(CircuitLink("http://127.0.0.1:8080/", "foobar", "Qarku ë.txt"),
            "http://127.0.0.1:8080/#qarku=Zm9vYmFy&emri=Qarku%20%C3%AB.txt");
  EXPECT_EQ(CircuitLink("https://shkolla.al/volterna/", "fo", ""),
            "https://shkolla.al/volterna/#qarku=Zm8");
}

// A name the reader would refuse is not written: the link opens unnamed
// rather than not at all.
TEST(CircuitLink, LeavesOutANameNoLinkCarries) {
  for (const std::string& name : {"tab\there.txt"s, "\xC3.txt"s, std::string(252, 'a') + ".txt"}) {
    const std::string link = CircuitLink("http://h/", "fo", name);
    EXPECT_EQ(link, "http://h/#qarku=Zm8");
    EXPECT_EQ(ReadCircuitFragment(FragmentOf(link)).fault, "");
  }
}

TEST(CircuitLink, ReadsBackWhatItWrites) {
  std::string stream;
  for (int i = 0; i < 256; ++i) stream += static_cast<char>(255 - i);
  for (const std::string& name : {""s, "a.txt"s, "qark & emri=#?%.txt"s, "ç ë €.txt"s}) {
    const CircuitFragment fragment =
        ReadCircuitFragment(FragmentOf(CircuitLink("http://h/", stream, name)));
    EXPECT_TRUE(fragment.carriesCircuit);
    EXPECT_EQ(fragment.fault, "") << name;
    EXPECT_EQ(fragment.stream, stream) << name;
    EXPECT_EQ(fragment.name, name);
  }
}

TEST(CircuitLink, LeavesOtherFragmentsAlone) {
  for (const std::string_view fragment : {"", "fleta=Zm9v", "top", "emri=a&qarku=Zm9v", "Qarku=Zm9v"}) {
    const CircuitFragment read = ReadCircuitFragment(fragment);
    EXPECT_FALSE(read.carriesCircuit) << fragment;
    EXPECT_EQ(read.fault, "") << fragment;
  }
}

TEST(CircuitLink, TellsAFragmentThatCannotBeRead) {
  const std::string unreadable = "Lidhja nuk hapet: qarku në të është i dëmtuar ose i cunguar.";
  const std::string tooLong = "Lidhja nuk hapet: qarku në të është më i gjatë se 65536 bajt.";
  const std::pair<std::string, std::string> cases[] = {
      {"qarku=", unreadable},                      // no stream
      {"qarku=Zm9v=", unreadable},                 // padding
      {"qarku=Zm9", unreadable},                   // cut in a character
      {"qarku=Zm9v&x=1", unreadable},              // an unknown field
      {"qarku=Zm9v&emri=", unreadable},            // an empty name
      {"qarku=Zm9v&emri=a%2", unreadable},         // a broken escape
      {"qarku=Zm9v&emri=%C3.txt", unreadable},     // not UTF-8
      {"qarku=Zm9v&emri=a%0Ab.txt", unreadable},   // a line break in the name
      {"qarku=Zm9v&emri=" + std::string(256, 'a'), unreadable},
      {"qarku=" + std::string(4 * 68000 / 3, 'A'), tooLong},
  };
  for (const auto& [fragment, fault] : cases) {
    const CircuitFragment read = ReadCircuitFragment(fragment);
    EXPECT_TRUE(read.carriesCircuit) << fragment.substr(0, 40);
    EXPECT_EQ(read.fault, fault) << fragment.substr(0, 40);
  }
}

TEST(CircuitLink, TakesTheInflatedTextUpToTheLimit) {
  const std::string atLimit(65536, 'x');
  EXPECT_EQ(ReadLinkedText(atLimit).text, atLimit);
  EXPECT_EQ(ReadLinkedText("1\n2, 0, 10, 5, 0\n"s).fault, "");
  EXPECT_EQ(ReadLinkedText(atLimit + "x").fault,
            "Lidhja nuk hapet: qarku në të është më i gjatë se 65536 bajt.");
  EXPECT_EQ(ReadLinkedText(std::nullopt).fault,
            "Lidhja nuk hapet: qarku në të është i dëmtuar ose i cunguar.");
  EXPECT_EQ(ReadLinkedText("R\xC3(\n"s).fault,
            "Lidhja nuk hapet: qarku në të është i dëmtuar ose i cunguar.");
}

TEST(CircuitLink, RefusesTextOverTheLimit) {
  EXPECT_EQ(LinkTextRefusal(std::string(65536, 'x')), std::nullopt);
  EXPECT_EQ(LinkTextRefusal(std::string(65537, 'x')),
            "Qarku është më i gjatë se 65536 bajt që mban një lidhje.");
}

TEST(CircuitLink, NotesALinkTooLongForAChat) {
  EXPECT_EQ(LongLinkNote(std::string(2000, 'a')), std::nullopt);
  // Characters, not bytes: "ë" takes two.
  EXPECT_EQ(LongLinkNote("http://shkollë.al/" + std::string(1982, 'a')), std::nullopt);
  EXPECT_EQ(LongLinkNote(std::string(2001, 'a')),
            "Lidhja ka 2001 shenja, më shumë se 2000: është e gjatë për një mesazh bisede, "
            "por hapet njësoj.");
}

TEST(CircuitLink, TakesOnlyAWebAddressWithoutFragmentAsBase) {
  for (const std::string_view base :
       {"http://127.0.0.1:8080/", "https://shkolla.al/volterna/", "HTTPS://shkolla.al"}) {
    EXPECT_EQ(LinkBaseRefusal(base), std::nullopt) << base;
  }
  for (const std::string_view base :
       {"ftp://shkolla.al/", "127.0.0.1:8080", "http://", "https://", "file:///tmp/a.html"}) {
    EXPECT_EQ(LinkBaseRefusal(base),
              "Adresa e lidhjes duhet të fillojë me http:// ose https://: " + std::string(base));
  }
  EXPECT_EQ(LinkBaseRefusal("http://h/#qarku=Zm9v"),
            "Adresa e lidhjes nuk mund të mbajë '#': http://h/#qarku=Zm9v");
}

}  // namespace
}  // namespace volterna
