// URL, redirect, date, response-head, range, validator and request pieces of the download
// engine.
#include <gtest/gtest.h>

#include "common/net/base64.h"
#include "common/net/content_range.h"
#include "common/net/http_date.h"
#include "common/net/http_request.h"
#include "common/net/http_response.h"
#include "common/net/http_url.h"
#include "common/net/part_validator.h"
#include "common/net/support/http_script.h"

using namespace net;
using Kind = ResponseHead::Kind;

TEST(Base64, MatchesTheRfcVectorsWithPadding) {
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("f"), "Zg==");
    EXPECT_EQ(Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64Encode("foo"), "Zm9v");
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode("Aladdin:open sesame"), "QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    EXPECT_EQ(Base64Encode("\xff\xfe\xfd"), "//79");
}

TEST(HttpUrl, SplitsHostPortAndPath) {
    auto url = ParseHttpUrl("  HTTP://Files.Example.com:8080/a/b.xml?x=1 ");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "Files.Example.com");
    EXPECT_EQ(url->port, 8080);
    EXPECT_EQ(url->path, "/a/b.xml?x=1");
    url = ParseHttpUrl("http://h/");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->port, 80);
    EXPECT_EQ(FormatHttpUrl(*url), "http://h/");
    EXPECT_EQ(FormatHttpUrl({"h", 81, "/x"}), "http://h:81/x");
}

TEST(HttpUrl, RefusesWhatCannotBeRequested) {
    for (const char* bad : {"http://host", "ftp://h/x", "https://h/x", "h/x", "http:///x",
                            "http://h:0/x", "http://h:99999/x", "http://h:8a/x",
                            "http://a b/x", "http://h/x\r\nInjected: 1"}) {
        EXPECT_FALSE(ParseHttpUrl(bad)) << bad;
    }
}

TEST(Redirect, AbsoluteRootedAndRelativeLocations) {
    EXPECT_EQ(ResolveLocation("http://a/x/y.xml", "http://other:81/z"), "http://other:81/z");
    EXPECT_EQ(ResolveLocation("http://a:8080/x/y.xml", "/New/Place.xml"),
              "http://a:8080/New/Place.xml");
    EXPECT_EQ(ResolveLocation("http://a/x/y.xml", "\\b\\c.xml"), "http://a/b/c.xml");
    EXPECT_EQ(ResolveLocation("http://h/a/x/y.xml", "../b/c.xml"), "http://h/a/b/c.xml");
    EXPECT_EQ(ResolveLocation("http://h/a/x/y.xml", "c.xml"), "http://h/a/x/c.xml");
    EXPECT_EQ(ResolveLocation("http://h/a/x/y.xml", "../../c.xml"), "http://h/c.xml");
    // More "../" than folders stops at the host's root instead of eating the host.
    EXPECT_EQ(ResolveLocation("http://h/a/y.xml", "../../../c.xml"), "http://h/c.xml");
    EXPECT_FALSE(ResolveLocation("http://h/a/y.xml", "https://h/secure"));
    EXPECT_FALSE(ResolveLocation("http://h/a/y.xml", "http://nohostpath"));
}

TEST(HttpDate, ReadsTheFieldsAfterTheCommaAsLocalTime) {
    EXPECT_EQ(ParseHttpDate("tue, 15 nov 1994 08:12:31 gmt"), nettest::LocalTime(1994, 11, 15, 8, 12, 31));
    EXPECT_EQ(ParseHttpDate("wed, 05 jun 2024 23:59:58 gmt"), nettest::LocalTime(2024, 6, 5, 23, 59, 58));
    EXPECT_EQ(ParseHttpDate("fri,01 dec 2023 00:00:01 gmt"), nettest::LocalTime(2023, 12, 1, 0, 0, 1));
    EXPECT_EQ(ParseHttpDate("mon, 01 xyz 2023 10:00:00 gmt"), nettest::LocalTime(2023, 1, 1, 10, 0, 0));
    EXPECT_EQ(ParseHttpDate("mon, 07 mar 2011"), nettest::LocalTime(2000, 3, 7, 0, 0, 0));
    EXPECT_FALSE(ParseHttpDate("15 nov 1994 08:12:31 gmt"));
    EXPECT_FALSE(ParseHttpDate(""));
}

TEST(ResponseHead, StatusClasses) {
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 503 Busy\r\n", 0).kind, Kind::kRetry);
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\n", 0).kind,
              Kind::kFatal);
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 302 Found\r\n", 0).kind, Kind::kFatal);  // no location
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 OK", 0).kind, Kind::kFatal);         // no CR LF
    EXPECT_EQ(ReadResponseHead("HTTP/1.1\r\nContent-Length: 5\r\n", 0).kind, Kind::kFatal);
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 2x0 OK\r\nContent-Length: 5\r\n", 0).kind, Kind::kFatal);
    // A status line without a reason phrase is still a status line.
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 \r\nContent-Length: 5\r\n", 0).kind, Kind::kBody);
}

TEST(ResponseHead, BodyNeedsAPlainContentLengthAndReadsLastModified) {
    ResponseHead head = ReadResponseHead(
        "HTTP/1.1 206 Partial\r\nCONTENT-LENGTH:  5000000000 \r\n"
        "Last-Modified: Wed, 05 Jun 2024 10:20:30 GMT\r\n",
        42);
    EXPECT_EQ(head.kind, Kind::kBody);
    EXPECT_EQ(head.status, 206);
    EXPECT_EQ(head.contentLength, 5000000000LL);
    EXPECT_EQ(head.lastModified, nettest::LocalTime(2024, 6, 5, 10, 20, 30));
    for (const char* length : {"-1", "12abc", "1e3", "0x10", "", "99999999999999999999"}) {
        std::string text = std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + length + "\r\n";
        EXPECT_EQ(ReadResponseHead(text, 0).kind, Kind::kFatal) << length;
    }
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 OK\r\nServer: x\r\n", 0).kind, Kind::kFatal);
    // A field name inside another field's name or value is not that field.
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 OK\r\nX-Original-Content-Length: 9\r\n", 0).kind,
              Kind::kFatal);
    // Without a dated Last-Modified the time stays "now".
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n", 77).lastModified, 77);
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n"
                               "Last-Modified: 15 Nov 1994 08:12:31 GMT\r\n",
                               77)
                  .lastModified,
              77);
}

TEST(ResponseHead, RedirectKeepsTheLocationAsSent) {
    ResponseHead head = ReadResponseHead("HTTP/1.1 301 Moved\r\nLOCATION:  /Data/File.XML \r\n", 0);
    EXPECT_EQ(head.kind, Kind::kRedirect);
    EXPECT_EQ(head.location, "/Data/File.XML");
}

TEST(Request, LinesInOrderWithCredentialsRefererAndRange) {
    RequestLines lines;
    lines.method = "GET";
    lines.url = "http://h:8080/d/a b.xml";
    lines.target = {"h", 8080, "/d/a b.xml"};
    lines.throughHttpProxy = true;
    lines.proxyCredentials = {true, "pu", "pp"};
    lines.serverCredentials = {true, "Aladdin", "open sesame"};
    lines.userAgent = "Agent\r\nX: y";
    lines.referer = "http://h/r";
    lines.rangeStart = 3000000000LL;
    lines.ifRange = "\"Tag\r\nX\"";
    EXPECT_EQ(BuildRequest(lines),
              "GET http://h:8080/d/a%20b.xml HTTP/1.1\r\n"
              "Proxy-Authorization: Basic cHU6cHA=\r\n"
              "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
              "Host: h\r\n"
              "Accept: */*\r\n"
              "Pragma: no-cache\r\n"
              "Cache-Control: no-cache\r\n"
              "User-Agent: AgentX: y\r\n"
              "Referer: http://h/r\r\n"
              "Connection: close\r\n"
              "Range: bytes=3000000000-\r\n"
              "If-Range: \"TagX\"\r\n"
              "\r\n");
    lines.throughHttpProxy = false;
    lines.serverCredentials.enabled = false;
    lines.referer.clear();
    lines.rangeStart.reset();  // If-Range goes only with a range
    lines.method = "HEAD";
    EXPECT_EQ(BuildRequest(lines),
              "HEAD /d/a%20b.xml HTTP/1.1\r\n"
              "Host: h\r\n"
              "Accept: */*\r\n"
              "Pragma: no-cache\r\n"
              "Cache-Control: no-cache\r\n"
              "User-Agent: AgentX: y\r\n"
              "Connection: close\r\n"
              "\r\n");
}

TEST(Redirect, ALocationThatMakesNoUsableUrlIsRefused) {
    // Control bytes in a rooted or relative location cannot be requested.
    EXPECT_FALSE(ResolveLocation("http://h/a/y.xml", std::string("/x\x01y")));
    EXPECT_FALSE(ResolveLocation("http://h/a/y.xml", "/x\ry"));
    EXPECT_FALSE(ResolveLocation("http://h/a/y.xml", "../x\x7fy"));
}

TEST(ResponseHead, ValidatorsAndRangeKeepTheServersCase) {
    ResponseHead head = ReadResponseHead(
        "HTTP/1.1 206 Partial Content\r\nContent-Length: 748576\r\n"
        "Last-Modified: Wed, 05 Jun 2024 10:20:30 GMT\r\nETag: \"Ab-C1\"\r\n"
        "Content-Range: Bytes 300000-1048575/1048576\r\n",
        0);
    EXPECT_EQ(head.etag, "\"Ab-C1\"");
    EXPECT_EQ(head.lastModifiedText, "Wed, 05 Jun 2024 10:20:30 GMT");
    ASSERT_TRUE(head.contentRange);
    EXPECT_EQ(head.contentRange->first, 300000);
    EXPECT_EQ(head.contentRange->last, 1048575);
    EXPECT_EQ(head.contentRange->total, 1048576);
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 404 Not Found\r\n", 0).problem, "status 404");
    EXPECT_EQ(ReadResponseHead("HTTP/1.1 200 OK\r\nContent-Length: 5x\r\n", 0).problem,
              "bad Content-Length");
}

TEST(ContentRange, OnlyWellFormedRangesAreRead) {
    auto range = ParseContentRange("bytes 0-0/*");
    ASSERT_TRUE(range);
    EXPECT_FALSE(range->total);
    for (const char* bad : {"bytes */1000", "bytes 10-5/100", "bytes 0-99/99", "bytes 0-99",
                            "items 0-9/10", "bytes -1-9/10", "bytes 0-9/1x", "bytes",
                            "bytes 0-9223372036854775807/9223372036854775807"}) {
        EXPECT_FALSE(ParseContentRange(bad)) << bad;
    }
}

TEST(ContentRange, A206IsAppendedOnlyWhenItContinuesThePartExactly) {
    auto answer = [](const char* range, std::int64_t length) {
        return PartialAnswer{true, 300000, length, ParseContentRange(range), 0};
    };
    EXPECT_FALSE(PartialAnswerProblem(answer("bytes 300000-1048575/1048576", 748576)));
    std::vector<PartialAnswer> wrong = {
        answer("bytes 295904-1048575/1048576", 752672),  // starts before the offset
        answer("bytes 300001-1048575/1048576", 748575),  // starts after it
        answer("bytes 300000-1048575/1048576", 748575),  // length disagrees with the range
        answer("bytes 300000-1048575/*", 748576),        // whole size unknown
        answer("bytes 300000-1048575/2000000", 748576),  // the file goes on past the body
        answer("garbage", 748576),
        {false, 0, 1048576, ParseContentRange("bytes 0-1048575/1048576"), 0},  // no range asked
        {true, 300000, 748576, ParseContentRange("bytes 300000-1048575/1048576"), 999999},
    };
    for (const PartialAnswer& a : wrong) EXPECT_TRUE(PartialAnswerProblem(a)) << a.contentLength;
}

TEST(PartValidator, IfRangePrefersAStrongETagAndTheFileReadsBackOnlyWhenIntact) {
    EXPECT_EQ((PartValidator{"\"x\"", "Wed, 05 Jun 2024 10:20:30 GMT"}).IfRangeValue(), "\"x\"");
    EXPECT_EQ((PartValidator{"W/\"x\"", "Wed, 05 Jun 2024 10:20:30 GMT"}).IfRangeValue(),
              "Wed, 05 Jun 2024 10:20:30 GMT");
    EXPECT_EQ((PartValidator{"W/\"x\"", ""}).IfRangeValue(), "");
    EXPECT_TRUE(ShowsAnotherFile({"\"a\"", "d1"}, {"\"A\"", "d1"}));  // ETags are case-sensitive
    EXPECT_TRUE(ShowsAnotherFile({"", "d1"}, {"\"a\"", "d2"}));
    EXPECT_FALSE(ShowsAnotherFile({"\"a\"", ""}, {"", "d2"}));  // nothing in common to compare

    PartValidator both{"\"Ab\"", "Wed, 05 Jun 2024 10:20:30 GMT"};
    EXPECT_EQ(ParsePartValidator(FormatPartValidator(both)), both);
    EXPECT_EQ(ParsePartValidator(""), PartValidator{});
    for (std::string bad : std::vector<std::string>{"ETag: \"a\"", "ETag: \"a\"\nETag: \"b\"\n", "Size: 5\n",
                            "ETag: \"a\x01\"\n", "ETag: \n",
                            "ETag: " + std::string(kMaxValidatorValueSize + 1, 'x') + "\n"}) {
        EXPECT_FALSE(ParsePartValidator(bad)) << bad;
    }
}
