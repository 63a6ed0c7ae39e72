// CHttpDownload against a scripted server: the exact requests it sends and what it does with
// every kind of answer.
#include "common/net/http_download.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "common/net/support/download_fixture.h"
#include "common/net/support/http_script.h"
#include "common/platform/files.h"
#include "common/platform/paths.h"

using namespace net;
using nettest::DownloadTest;
using nettest::FileServing;
using nettest::kServedTime;
using nettest::Pattern;
using nettest::PlainRequest;
using nettest::RangeStart;
using nettest::Response;
using nettest::ScriptConnection;
using nettest::ScriptServer;

TEST(HttpDownloadSettings, DefaultsAndPolicies) {
    CHttpDownload engine;
    EXPECT_EQ(engine.UserAgent(), "HttpDownload/2.0");
    EXPECT_EQ(engine.ConnectTimeout(), 10000);
    EXPECT_EQ(engine.ReceiveTimeout(), 10000);
    EXPECT_EQ(engine.SendTimeout(), 10000);
    EXPECT_EQ(engine.Referer(), "");
    EXPECT_EQ(engine.GetProxyType(), ProxyType::kNone);
    EXPECT_EQ(engine.GetRetryMode(), RetryMode::kNever);
    EXPECT_FALSE(engine.NotifyEnabled());
    EXPECT_FALSE(engine.StopRequested());
    engine.SetRetry(RetryMode::kLimited, 5, 0);
    EXPECT_EQ(engine.MaxRetries(), 10);
    engine.SetRetry(RetryMode::kForever, 5, 0);
    EXPECT_EQ(engine.MaxRetries(), 0);
    engine.SetNotify([](const DownloadNotice&) {}, true);
    EXPECT_TRUE(engine.NotifyEnabled());
    engine.SetNotify([](const DownloadNotice&) {}, false);
    EXPECT_FALSE(engine.NotifyEnabled());
    engine.SetNotify(nullptr, true);
    EXPECT_FALSE(engine.NotifyEnabled());
}

TEST_F(DownloadTest, DownloadsWithTheExactRequestNoticesInOrderAndTheServersDate) {
    std::string data = Pattern(25000);
    ServeFile({data});
    std::string local = Path("data.bin");
    ASSERT_EQ(engine_.Download("  " + Url("/files/data.bin") + " ", " " + local, false),
              DownloadResult::kComplete);
    EXPECT_EQ(Requests(), std::vector<std::string>{PlainRequest("/files/data.bin")});
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
    EXPECT_FALSE(platform::FileExists(local + ".down"));
    EXPECT_EQ(platform::FileModificationTime(local), kServedTime);

    ASSERT_GE(notices_.size(), 6u);
    std::vector<NoticeKind> kinds = Kinds();
    EXPECT_EQ(std::vector<NoticeKind>(kinds.begin(), kinds.begin() + 3),
              (std::vector<NoticeKind>{NoticeKind::kStart, NoticeKind::kSize, NoticeKind::kProgress}));
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        EXPECT_EQ(notices_[i].total, 25000);
        EXPECT_EQ(notices_[i].name, "data.bin");
        if (i >= 3) {
            EXPECT_EQ(notices_[i].kind, NoticeKind::kProgress);
            EXPECT_GT(notices_[i].done, previous);
            EXPECT_LE(notices_[i].done - previous, 10240);
        }
        previous = notices_[i].done;
    }
    EXPECT_EQ(notices_.back().done, 25000);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DownloadTest, ACurrentFileIsSkippedWithOneNoticeUnlessForcedOrOffByMoreThanTwoSeconds) {
    std::string data = Pattern(3000);
    ServeFile({data});
    std::string local = Path("local.bin");
    ASSERT_EQ(engine_.Download(Url("/d/data.bin"), local, false), DownloadResult::kComplete);

    notices_.clear();
    ASSERT_TRUE(platform::SetFileModificationTime(local, kServedTime - 2));
    EXPECT_EQ(engine_.Download(Url("/d/data.bin"), local, false), DownloadResult::kCurrent);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].kind, NoticeKind::kProgress);
    EXPECT_EQ(notices_[0].total, 3000);
    EXPECT_EQ(notices_[0].done, 3000);
    EXPECT_EQ(notices_[0].name, "local.bin");
    EXPECT_FALSE(platform::FileExists(local + ".down"));

    EXPECT_EQ(engine_.Download(Url("/d/data.bin"), local, true), DownloadResult::kComplete);
    ASSERT_TRUE(platform::SetFileModificationTime(local, kServedTime + 3));
    EXPECT_EQ(engine_.Download(Url("/d/data.bin"), local, false), DownloadResult::kComplete);
    EXPECT_EQ(platform::FileModificationTime(local), kServedTime);
    // Same date, other size: downloaded again.
    ASSERT_TRUE(platform::ReplaceFileAtomically(local, "short"));
    ASSERT_TRUE(platform::SetFileModificationTime(local, kServedTime));
    EXPECT_EQ(engine_.Download(Url("/d/data.bin"), local, false), DownloadResult::kComplete);
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
}

TEST_F(DownloadTest, APartFileIsResumedWhenTheServerAnswers206) {
    std::string data = Pattern(30000);
    ServeFile({data});
    std::string local = Path("r.bin");
    nettest::PlantPart(local, data.substr(0, 1000));
    ASSERT_EQ(engine_.Download(Url("/r.bin"), local, false), DownloadResult::kComplete);
    EXPECT_EQ(Requests(), std::vector<std::string>{nettest::RangedRequest(
                              "/r.bin", 1000, nettest::kServedLastModified)});
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
    EXPECT_EQ(notices_[0].total, 30000);
    EXPECT_EQ(notices_[0].done, 1000);
    EXPECT_EQ(notices_.back().done, 30000);
}

TEST_F(DownloadTest, APartFileIsRewrittenWhenTheServerAnswers200) {
    std::string data = Pattern(30000);
    FileServing serving{data};
    serving.rangesAnsweredWhole = true;
    ServeFile(serving);
    std::string local = Path("w.bin");
    nettest::PlantPart(local, std::string(50000, 'g'));
    ASSERT_EQ(engine_.Download(Url("/w.bin"), local, false), DownloadResult::kComplete);
    EXPECT_NE(RangeStart(Requests()[0]), std::nullopt);
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));  // old, longer contents dropped
    EXPECT_EQ(notices_[0].total, 30000);
    EXPECT_EQ(notices_[0].done, 0);
}

TEST_F(DownloadTest, ForceIgnoresThePartFile) {
    std::string data = Pattern(5000);
    ServeFile({data});
    std::string local = Path("f.bin");
    ASSERT_TRUE(platform::ReplaceFileAtomically(local + ".down", "stale"));
    ASSERT_EQ(engine_.Download(Url("/f.bin"), local, true), DownloadResult::kComplete);
    EXPECT_EQ(Requests(), std::vector<std::string>{PlainRequest("/f.bin")});
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
}

TEST_F(DownloadTest, BreaksDuringTheBodyReconnectForTheMissingRange) {
    std::string data = Pattern(100000);
    FileServing serving{data};
    serving.cutAfter = [](int i) -> std::optional<std::size_t> {
        if (i < 5) return 7000;  // five cuts, each after some progress
        return std::nullopt;
    };
    ServeFile(serving);
    std::string local = Path("cut.bin");
    ASSERT_EQ(engine_.Download(Url("/cut.bin"), local, false), DownloadResult::kComplete);
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
    EXPECT_EQ(engine_.BrokenTransfers(), 5);
    std::vector<std::string> requests = Requests();
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_FALSE(RangeStart(requests[0]));
    for (int i = 1; i < 6; ++i) EXPECT_EQ(RangeStart(requests[i]), 7000 * i);
    std::vector<NoticeKind> kinds = Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), NoticeKind::kStart), 1);
}

TEST_F(DownloadTest, AResponseThatBreaksBeforeAnyBodyByteFollowsTheRetryPolicy) {
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("200 OK", {"Content-Length: 100"}));
    });
    EXPECT_EQ(engine_.Download(Url("/x"), Path("x"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 1);
    EXPECT_TRUE(platform::FileExists(Path("x.down")));
}

TEST_F(DownloadTest, LengthRules) {
    struct Case {
        std::vector<std::string> headers;
        std::string body;
    } failing[] = {
        {{"Server: none"}, "body without a length"},
        {{"Content-Length: 0"}, ""},
        {{"Content-Length: -5"}, "xxxxx"},
        {{"Content-Length: 5x"}, "xxxxx"},
    };
    for (const Case& c : failing) {
        Serve([c](ScriptConnection& conn, int) {
            conn.ReadRequest();
            conn.Send(Response("200 OK", c.headers, c.body));
        });
        EXPECT_EQ(engine_.Download(Url("/l"), Path("l"), false), DownloadResult::kFailed) << c.headers[0];
        EXPECT_FALSE(platform::FileExists(Path("l")));
    }
    // Bytes past the announced length are not written.
    Serve([](ScriptConnection& conn, int) {
        conn.ReadRequest();
        conn.Send(Response("200 OK", {"Content-Length: 10"}, "0123456789extra bytes"));
    });
    EXPECT_EQ(engine_.Download(Url("/l"), Path("l"), false), DownloadResult::kComplete);
    EXPECT_EQ(Read(Path("l")), "0123456789");
}

TEST_F(DownloadTest, ServerErrorsFollowTheRetryPolicy) {
    std::string data = Pattern(2000);
    auto failFirst = [&](int failures) {
        Serve([data, failures](ScriptConnection& c, int i) {
            if (i < failures) {
                c.ReadRequest();
                c.Send(Response("503 Service Unavailable", {"Content-Length: 0"}));
                return;
            }
            nettest::ServeFile({data}, c, i);
        });
    };
    failFirst(1);
    EXPECT_EQ(engine_.Download(Url("/s"), Path("s"), false), DownloadResult::kFailed);  // no retries
    EXPECT_EQ(server_->connections(), 1);

    engine_.SetRetry(RetryMode::kLimited, 1, 2);  // a maximum of 2 allows 3 retries
    failFirst(3);
    EXPECT_EQ(engine_.Download(Url("/s"), Path("s"), false), DownloadResult::kComplete);
    EXPECT_TRUE(nettest::SameBytes(Read(Path("s")), data));
    failFirst(4);
    EXPECT_EQ(engine_.Download(Url("/s"), Path("s2"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 4);

    engine_.SetRetry(RetryMode::kForever, 0, 0);
    failFirst(6);
    EXPECT_EQ(engine_.Download(Url("/s"), Path("s3"), false), DownloadResult::kComplete);
    EXPECT_EQ(server_->connections(), 7);

    // A client error is final whatever the policy.
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("404 Not Found", {"Content-Length: 0"}));
    });
    EXPECT_EQ(engine_.Download(Url("/s"), Path("s4"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 1);
}

TEST_F(DownloadTest, AHeadCutShortIsRetryable) {
    engine_.SetRetry(RetryMode::kLimited, 0, 1);
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send("HTTP/1.1 200 OK\r\nContent-Le");
    });
    EXPECT_EQ(engine_.Download(Url("/h"), Path("h"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 3);
}

TEST_F(DownloadTest, RedirectsAbsoluteRootedAndRelativeWithTheReferer) {
    std::string data = Pattern(1500);
    ScriptServer target([data](ScriptConnection& c, int i) { nettest::ServeFile({data}, c, i); });
    std::string targetUrl = target.url("/Real/File.bin");
    Serve([targetUrl](ScriptConnection& c, int i) {
        c.ReadRequest();
        if (i == 0) c.Send(Response("302 Found", {"Location: ../b/c.xml"}));
        if (i == 1) c.Send(Response("301 Moved", {"Location: \\Rooted\\Next.xml"}));
        if (i == 2) c.Send(Response("307 Temporary", {"LOCATION: " + targetUrl}));
    });
    std::string first = Url("/a/x/y.xml");
    ASSERT_EQ(engine_.Download(first, Path("r.xml"), false), DownloadResult::kComplete);
    EXPECT_TRUE(nettest::SameBytes(Read(Path("r.xml")), data));
    std::vector<std::string> seen = Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], PlainRequest("/a/x/y.xml"));
    EXPECT_EQ(seen[1], PlainRequest("/a/b/c.xml", "Referer: " + first + "\r\n"));
    EXPECT_EQ(seen[2], PlainRequest("/Rooted/Next.xml", "Referer: " + Url("/a/b/c.xml") + "\r\n"));
    EXPECT_EQ(target.requests(),
              std::vector<std::string>{PlainRequest(
                  "/Real/File.bin", "Referer: " + Url("/Rooted/Next.xml") + "\r\n")});
    EXPECT_EQ(engine_.Referer(), Url("/Rooted/Next.xml"));
    EXPECT_EQ(notices_[0].name, "File.bin");
}

TEST_F(DownloadTest, ARedirectLoopEndsAfterTwentyAndBadLocationsFail) {
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("302 Found", {"Location: /loop"}));
    });
    EXPECT_EQ(engine_.Download(Url("/loop"), Path("loop"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 21);

    for (std::string location : {"https://127.0.0.1/secure", "http://no-path", ""}) {
        Serve([location](ScriptConnection& c, int) {
            c.ReadRequest();
            c.Send(Response("302 Found", {"Location: " + location}));
        });
        EXPECT_EQ(engine_.Download(Url("/x"), Path("x"), false), DownloadResult::kFailed) << location;
        EXPECT_EQ(server_->connections(), 1);
    }
}

TEST_F(DownloadTest, HeaderLinesLongerThanAPieceAreReadWhole) {
    std::string data = Pattern(700);
    std::string exact = "X-Exact: " + std::string(1023 - 9, 'e');  // fills one piece exactly
    Serve([&](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("200 OK",
                        {"X-Long: " + std::string(3000, 'a'), exact, "Content-Length: 700",
                         "Last-Modified: Wed, 05 Jun 2024 10:20:30 GMT"},
                        data));
    });
    ASSERT_EQ(engine_.Download(Url("/long"), Path("long"), false), DownloadResult::kComplete);
    EXPECT_TRUE(nettest::SameBytes(Read(Path("long")), data));
    EXPECT_EQ(platform::FileModificationTime(Path("long")), kServedTime);
}

TEST_F(DownloadTest, AnEndlessHeadIsRefused) {
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send("HTTP/1.1 200 OK\r\n");
        for (int i = 0; i < 400; ++i) {
            if (!c.Send("X-Filler: " + std::string(1000, 'f') + "\r\n")) break;
        }
    });
    EXPECT_EQ(engine_.Download(Url("/endless"), Path("endless"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 1);
}

TEST_F(DownloadTest, APartFileInUseByAnotherDownloadIsNotWrittenInto) {
    ServeFile({Pattern(1000)});
    std::string local = Path("shared.bin");
    // The other download's part, of another file than the one served now.
    nettest::PlantPart(local, "other", {"\"other\"", ""});
    int other = ::open((local + ".down").c_str(), O_WRONLY, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(engine_.Download(Url("/shared.bin"), local, false), DownloadResult::kFailed);
    EXPECT_EQ(Read(local + ".down"), "other");
    EXPECT_EQ(LoadPartValidator(local + ".down"), (PartValidator{"\"other\"", ""}));
    ::close(other);
    EXPECT_EQ(engine_.Download(Url("/shared.bin"), local, false), DownloadResult::kComplete);
}

TEST_F(DownloadTest, ALastModifiedWithoutACommaKeepsTheCurrentTime) {
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("200 OK", {"Content-Length: 3", "Last-Modified: 05 Jun 2024 10:20:30"},
                        "abc"));
    });
    std::time_t before = std::time(nullptr);
    ASSERT_EQ(engine_.Download(Url("/n"), Path("n"), false), DownloadResult::kComplete);
    std::time_t stamped = platform::FileModificationTime(Path("n")).value_or(0);
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, std::time(nullptr));
}

TEST_F(DownloadTest, StopFromAnotherThreadKeepsThePartForTheNextDownload) {
    std::string data = Pattern(200000);
    Serve([data](ScriptConnection& c, int i) {
        if (i > 0) return nettest::ServeFile({data}, c, i);
        c.ReadRequest();
        c.Send(Response("200 OK", {"Content-Length: 200000",
                                   "Last-Modified: " + nettest::kServedLastModified}));
        c.SendSlowly(data, 100, 5);
    });
    std::thread stopper([this] {
        while (lastDone_ < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine_.Stop();
    });
    std::string local = Path("slow.bin");
    EXPECT_EQ(engine_.Download(Url("/slow.bin"), local, false), DownloadResult::kStopped);
    stopper.join();
    EXPECT_TRUE(engine_.StopRequested());
    EXPECT_FALSE(platform::FileExists(local));
    std::string part = Read(local + ".down");
    ASSERT_GE(part.size(), 1000u);
    EXPECT_TRUE(nettest::SameBytes(part, data.substr(0, part.size())));
    EXPECT_EQ(static_cast<std::int64_t>(part.size()), notices_.back().done);

    notices_.clear();
    ASSERT_EQ(engine_.Download(Url("/slow.bin"), local, false), DownloadResult::kComplete);
    EXPECT_FALSE(engine_.StopRequested());
    EXPECT_EQ(RangeStart(Requests().back()), static_cast<std::int64_t>(part.size()));
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
    EXPECT_EQ(notices_[0].done, static_cast<std::int64_t>(part.size()));
}

TEST_F(DownloadTest, StopEndsAWaitForAServerThatSendsNothingMore) {
    // The server announces a body, sends a little and then nothing; only the stop can end
    // the wait before the long receive time-out.
    engine_.SetReceiveTimeout(60000);
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("200 OK", {"Content-Length: 100000"}, std::string(500, 'x')));
        c.PeerClosed(20000);
    });
    std::thread stopper([this] {
        for (int i = 0; i < 2500 && lastDone_ < 500; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine_.Stop();
    });
    auto download = std::async(std::launch::async, [this] { return engine_.Download(Url("/quiet"), Path("quiet"), false); });
    const bool ended = download.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    stopper.join();
    ASSERT_TRUE(ended) << "the download still waits for data after the stop";
    EXPECT_EQ(download.get(), DownloadResult::kStopped);
    EXPECT_EQ(Read(Path("quiet") + ".down").size(), 500u);
}

TEST_F(DownloadTest, StopEndsAnEndlessRetryPause) {
    engine_.SetRetry(RetryMode::kForever, 60000, 0);
    std::uint16_t closed = nettest::FreeLoopbackPort();
    std::thread stopper([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine_.Stop();
    });
    EXPECT_EQ(engine_.Download("http://127.0.0.1:" + std::to_string(closed) + "/x", Path("x"),
                               false),
              DownloadResult::kStopped);
    stopper.join();
}

TEST_F(DownloadTest, AFailedRenameKeepsTheFinishedPartAndTheNextTryCompletesIt) {
    std::string data = Pattern(4000);
    ServeFile({data});
    std::string local = Path("busy");
    ASSERT_TRUE(platform::CreateDirectories(local));
    ASSERT_TRUE(platform::ReplaceFileAtomically(local + "/inside", "keep me"));
    EXPECT_EQ(engine_.Download(Url("/busy"), local, false), DownloadResult::kFailed);
    EXPECT_TRUE(nettest::SameBytes(Read(local + ".down"), data));
    EXPECT_EQ(Read(local + "/inside"), "keep me");

    ASSERT_TRUE(platform::RemoveDirectoryTree(local));
    ASSERT_EQ(engine_.Download(Url("/busy"), local, false), DownloadResult::kComplete);
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
    // The whole part was refused as a range (416), so the file came again from the start.
    std::vector<std::string> seen = Requests();
    EXPECT_EQ(RangeStart(seen[seen.size() - 2]), 4000);
    EXPECT_FALSE(RangeStart(seen.back()));
}

TEST_F(DownloadTest, AFileErrorFailsAndKeepsWhatWasWrittenForTheNextTry) {
    std::string data = Pattern(400000);
    ServeFile({data});
    std::string local = Path("full.bin");
    // A file size limit stands in for a full disk.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    DownloadResult result = engine_.Download(Url("/full.bin"), local, false);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 1);
    EXPECT_EQ(WarningsWith({Url("/full.bin"), "failed: cannot write", local + ".down"}), 1);
    EXPECT_TRUE(nettest::SameBytes(Read(local + ".down"), data.substr(0, 100000)));

    ASSERT_EQ(engine_.Download(Url("/full.bin"), local, false), DownloadResult::kComplete);
    EXPECT_EQ(RangeStart(Requests().back()), 100000);
    EXPECT_TRUE(nettest::SameBytes(Read(local), data));
}

TEST_F(DownloadTest, SizesBeyondTwoGibibytes) {
    const std::int64_t part = 3LL << 30;
    std::string local = Path("huge.bin");
    nettest::PlantPart(local, "");
    std::filesystem::resize_file(local + ".down", part);  // sparse: takes no room
    Serve([](ScriptConnection& c, int) {
        std::string request = c.ReadRequest();
        if (nettest::RangeStart(request) != (3LL << 30)) return;
        c.Send(Response("206 Partial Content",
                        {"Content-Length: 10", "Content-Range: bytes 3221225472-3221225481/3221225482"},
                        "0123456789"));
    });
    ASSERT_EQ(engine_.Download(Url("/huge.bin"), local, false), DownloadResult::kComplete);
    EXPECT_EQ(platform::FileSize(local), static_cast<std::uint64_t>(part + 10));
    EXPECT_EQ(notices_.front().total, part + 10);
    EXPECT_EQ(notices_.front().done, part);
    EXPECT_EQ(notices_.back().done, part + 10);
}

TEST_F(DownloadTest, ProxyFormsAndCredentials) {
    Serve([](ScriptConnection& c, int) {
        c.ReadRequest();
        c.Send(Response("200 OK", {"Content-Length: 2"}, "ok"));
    });
    engine_.SetProxy(ProxyType::kHttp, "127.0.0.1", server_->port());
    engine_.SetProxyCredentials(true, "pu", "pp");
    engine_.SetServerCredentials(true, "Aladdin", "open sesame");
    engine_.SetUserAgent("Quorvel");
    ASSERT_EQ(engine_.Download("files.invalid:8080/d/x.bin", Path("x.bin"), false),
              DownloadResult::kComplete);
    EXPECT_EQ(Requests()[0],
              "GET http://files.invalid:8080/d/x.bin HTTP/1.1\r\n"
              "Proxy-Authorization: Basic cHU6cHA=\r\n"
              "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
              "Host: files.invalid\r\n"
              "Accept: */*\r\n"
              "Pragma: no-cache\r\n"
              "Cache-Control: no-cache\r\n"
              "User-Agent: Quorvel\r\n"
              "Connection: close\r\n\r\n");
    engine_.SetProxy(static_cast<ProxyType>(2), "127.0.0.1", server_->port());  // no such type
    EXPECT_EQ(engine_.Download(Url("/x"), Path("y"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 1);
}

TEST_F(DownloadTest, UnusableUrlsAndPathsFailWithoutConnecting) {
    Serve([](ScriptConnection& c, int) { c.ReadRequest(); });
    EXPECT_EQ(engine_.Download("", Path("a"), false), DownloadResult::kFailed);
    EXPECT_EQ(engine_.Download("   ", Path("a"), false), DownloadResult::kFailed);
    EXPECT_EQ(engine_.Download(Url(""), Path("a"), false), DownloadResult::kFailed);  // no path
    EXPECT_EQ(engine_.Download(Url("/a"), "  ", false), DownloadResult::kFailed);
    EXPECT_EQ(engine_.Download("ftp://127.0.0.1/a", Path("a"), false), DownloadResult::kFailed);
    EXPECT_EQ(server_->connections(), 0);
    EXPECT_TRUE(notices_.empty());
}

TEST_F(DownloadTest, FailuresAndRetriesAreLoggedWithTheUrlAndWhy) {
    std::string closed = "http://127.0.0.1:" + std::to_string(nettest::FreeLoopbackPort()) + "/c";
    engine_.SetRetry(RetryMode::kLimited, 0, 1);
    EXPECT_EQ(engine_.Download(closed, Path("c"), false), DownloadResult::kFailed);
    EXPECT_EQ(WarningsWith({closed, "connect to 127.0.0.1:", "failed; retry 1 of 2"}), 1);
    EXPECT_EQ(WarningsWith({closed, "failed; retry 2 of 2"}), 1);
    EXPECT_EQ(WarningsWith({"download of " + closed + " failed: connect to", "retries used up"}), 1);
    EXPECT_EQ(warnings_.size(), 3u);

    engine_.SetRetry(RetryMode::kNever, 0, 0);
    struct Case {
        std::string status;
        std::vector<std::string> headers;
        std::string why;
    } cases[] = {
        {"404 Not Found", {"Content-Length: 0"}, "failed: status 404"},
        {"503 Busy", {}, "failed: status 503"},
        {"200 OK", {"Content-Length: 12k"}, "failed: bad Content-Length"},
        {"200 OK", {}, "failed: status 200 without a Content-Length"},
        {"302 Found", {"Location: ftp://elsewhere/x"}, "failed: redirect to an unusable location"},
    };
    for (const Case& c : cases) {
        warnings_.clear();
        Serve([c](ScriptConnection& conn, int) {
            conn.ReadRequest();
            conn.Send(Response(c.status, c.headers));
        });
        EXPECT_EQ(engine_.Download(Url("/why"), Path("why"), false), DownloadResult::kFailed);
        EXPECT_EQ(WarningsWith({Url("/why"), c.why}), 1) << c.why;
        EXPECT_EQ(warnings_.size(), 1u) << c.why;
    }
    warnings_.clear();
    EXPECT_EQ(engine_.Download("", Path("why"), false), DownloadResult::kFailed);
    EXPECT_EQ(WarningsWith({"failed: empty URL"}), 1);
}
