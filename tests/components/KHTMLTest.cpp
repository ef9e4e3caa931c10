#include <map>

#include <sys/stat.h>
#include <sys/wait.h>

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "components/KHTML.h"
#include "platform/system/Shell.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"
#include "tests/support/Input.h"
#include "tests/support/Pages.h"

namespace torvanel {
namespace {

// A web server on the loopback address.
class Site {
public:
    Site() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server_.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                lastRequest = client->readAll().toStdString();
                const auto path = QByteArray::fromStdString(lastRequest).split(' ').value(1);
                client->write(QByteArray::fromStdString(responses_[path.toStdString()]));
                client->disconnectFromHost();
            });
        });
    }

    quint16 Port() const { return server_.serverPort(); }

    // Each returns the page's address.
    AnsiString ServeRaw(const std::string& path, const std::string& response) {
        responses_[path] = response;
        return "http://127.0.0.1:" + IntToStr(Port()) + AnsiString(path);
    }

    AnsiString Serve(const std::string& path, const std::string& head, const std::string& body) {
        return ServeRaw(path, "HTTP/1.1 " + head + "\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    AnsiString ServePage(const std::string& body, const std::string& type = "text/html") {
        return Serve("/page", "200 OK\r\nContent-Type: " + type, body);
    }

    std::string lastRequest;

private:
    std::map<std::string, std::string> responses_;
    QTcpServer server_;
};

std::string Deflated(const std::string& text) {
    constexpr int kLengthPrefix = 4;
    return qCompress(QByteArray::fromStdString(text)).mid(kLengthPrefix).toStdString();
}

// Running or ended, as long as nobody has collected it.
bool HasChildProcess() {
    siginfo_t child{};
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

class KHTML : public testing::Test {
protected:
    KHTML() { reader.WebBrowser = &browser; }

    void Visit(const AnsiString& address) {
        reader.BrowseTo(address);
        ASSERT_TRUE(Eventually([&] { return !browser.Busy(); }));
    }

    AnsiString FilePage(const std::string& bytes) const {
        return "file://" + AnsiString(folder.Write("page.html", bytes).native());
    }

    void ExpectNothingToRead() const {
        TStringList list{"kept"};
        EXPECT_EQ(reader.GetTitel() + reader.GetBodyText() + reader.GetBodyHtml(), "");
        EXPECT_FALSE(reader.GetAllLinks(&list) || reader.GetAllImages(&list) ||
                     reader.GetAllVar(&list, "<", "", ">"));
        EXPECT_THAT(LinesOf(list), ElementsAre("kept"));
    }

    Site site;
    TempFolder folder;
    TCppWebBrowser browser;
    TKHTML reader{nullptr};
};

TEST_F(KHTML, ReadsAPageBehindARedirect) {
    site.ServePage(
        "<title> Caf&eacute;\n page </title><style>p {}</style>"
        "<h1>News</h1><p>One  <a href=/one>link</a><p>Two<br><img SRC='two.png' alt=2>"
        "<script>if (a < b) go()</script><a HREF='/three'>3</a>");
    Visit(site.Serve("/old", "302 Found\r\nLocation: /page", ""));

    EXPECT_EQ(reader.GetTitel(), "Caf\xE9 page");
    EXPECT_EQ(reader.GetBodyText(), "News\nOne link\nTwo\n3");
    EXPECT_EQ(browser.toPlainText().simplified(), "News One link Two 3");

    TStringList list{"kept"};
    EXPECT_TRUE(reader.GetAllLinks(&list) && reader.GetAllImages(&list) &&
                reader.GetAllVar(&list, "<H1", ">", "<"));
    EXPECT_THAT(LinesOf(list), ElementsAre("kept", "/one", "/three", "two.png", "News"));

    TListBox box;
    box.Items()->Add("kept");
    EXPECT_TRUE(reader.GetAllLinks(&box) && reader.GetAllImages(&box) &&
                reader.GetAllVar(&box, "<H1", ">", "<"));
    EXPECT_EQ(LinesOf(*box.Items()), LinesOf(list));
}

TEST_F(KHTML, BodyIsReadHoweverTheServerSendsIt) {
    const std::string chunks = "A;note\r\nOne\r\n    t\r\n2\r\nwo\r\n0\r\n\r\n";
    const std::string responses[] = {
        "HTTP/1.0 200 OK\n\nOne\r\ntwo",
        "HTTP/1.1 200 OK\r\ncontent-LENGTH:7\r\n\r\nOne two and what is not announced",
        "HTTP/1.1 103 Early Hints\r\nContent-Length: 1\r\n\r\nHTTP/1.1 200 OK\r\n\r\nOne two",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks,
        "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + Deflated("One two"),
    };
    for (const std::string& response : responses) {
        Visit(site.ServeRaw("/page", response));
        EXPECT_EQ(reader.GetBodyText(), "One two") << response;
    }
}

TEST_F(KHTML, RequestCarriesTheLoginAndTheCookiesOfARedirectAlsoThroughAProxy) {
    site.Serve("http://far.example/", "302 Found\r\nSet-Cookie: k=v\r\nLocation: a b?c#d", "");
    site.Serve("http://far.example/a%20b?c", "200 OK", "Far");
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", site.Port()});
    Visit("http://me:secret@far.example");
    QNetworkProxy::setApplicationProxy({});

    EXPECT_EQ(reader.GetBodyText(), "Far");
    for (const char* field :
         {"\nHost: far.example\r", "\nCookie: k=v\r", "\nAuthorization: Basic bWU6c2VjcmV0\r"}) {
        EXPECT_THAT(site.lastRequest, HasSubstr(field));
    }
}

TEST_F(KHTML, BodyHtmlIsWrittenInOneFormWhateverThePageWrote) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p z=1 A='\"&amp;'>a<p>b &lt; c&nbsp;",
         R"(<P z="1" a="&quot;&amp;">a</P><P>b &lt; c&nbsp;</P>)"},
        {"x<!-- <b> --><br/><My-Tag\nid>y", "x<!-- <b> --><BR><MY-TAG id=\"\">y</MY-TAG>"},
        {"<b>1<i>2</b>3<script>1<2</script>", "<B>1<I>2</I></B><I>3<SCRIPT>1<2</SCRIPT></I>"},
    };
    for (const auto& [source, written] : cases) {
        Visit(FilePage(source));
        EXPECT_EQ(reader.GetBodyHtml(), written);
    }
}

TEST_F(KHTML, DeclaredCharacterSetIsHonoured) {
    const std::pair<std::string, std::string> euroSigns[] = {
        {"text/html; charset=UTF-8", "<meta charset=iso-8859-15>€"},
        {"text/html; charset=\"ISO-8859-1\"", "\x80"},
        {"text/html", "<!-- <meta charset=utf-8> --><meta charset=iso-8859-15>\xA4"},
        {"text/html",
         "<meta http-equiv=Content-Type content='text/html;charset=windows-1251'>\x88"},
        {"text/html; charset=iso-8859-1", "\xFF\xFE\xAC\x20"},
        {"text/html; charset=unheard-of", "€"},
        {"text/html", "\x80"},
        {"text/html", "<meta name=description content='on charset=koi8-r'><meta charset=utf-8>€"},
        {"text/html", "<link title='<meta charset=koi8-r>'><meta data-charset=koi8-r>€"},
        {"text/html", "<script>'<meta charset=koi8-r>'</script><META CHARSET='latin-9'/>\xA4"},
        {"text/html", "<meta charset=iso8859-1>\x80"},
        {"text/html; charset=l1", "\x80"},
        {"text/html; charset=utf-16be", "\x20\xAC"},
        {"text/html; charset=utf-7", "<!-- +AC0ALQA+ hidden -->€"},
        {"text/html", "<meta charset=unicode-1-1-utf-7><!-- +AC0ALQA+ hidden -->€"},
    };
    for (const auto& [type, body] : euroSigns) {
        Visit(site.ServePage(body, type));
        EXPECT_EQ(reader.GetBodyText(), "\x80") << type << ": " << body;
    }
}

TEST_F(KHTML, FailedOrUnfinishedLoadLeavesNothingToRead) {
    const std::string page = "<title>T</title><a href=x>link</a>";
    const fs::path pipe = folder.Path() / "pipe";
    mkfifo(pipe.c_str(), 0600);
    const std::string half(9 << 20, 'x');
    site.Serve("/other-half", "200 OK", half);
    const AnsiString addresses[] = {
        Site().ServePage("Gone with its server"),
        site.Serve("/missing", "404 Not Found", page),
        site.Serve("/loop", "302 Found\r\nLocation: /loop", ""),
        site.Serve("/picture", "200 OK\r\nContent-Type: image/png", page),
        site.Serve("/huge", "200 OK", std::string(17 << 20, 'x')),
        site.Serve("/half", "302 Found\r\nLocation: /other-half", half),
        site.Serve("/bomb", "200 OK\r\nContent-Encoding: deflate", Deflated(half + half)),
        site.Serve("/long-field", "200 OK\r\nNote: " + half, page),
        site.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + page),
        site.Serve("/private", "302 Found\r\nLocation: file:///etc/passwd", ""),
        FilePage(Audio()),
        "file://" + AnsiString(pipe.native()),
        "file:///dev/zero",
        "",
    };
    for (const AnsiString& address : addresses) {
        SCOPED_TRACE(address.c_str());
        Visit(site.ServePage(page));
        ASSERT_EQ(reader.GetTitel(), "T");
        reader.BrowseTo(address);
        ExpectNothingToRead();
        Visit(address);
        ExpectNothingToRead();
    }
}

TEST_F(KHTML, WithoutABrowserOrABodyThereIsNothingToRead) {
    Visit(FilePage("<frameset><frame src=a.html></frameset>"));
    ExpectNothingToRead();
    reader.WebBrowser = nullptr;
    reader.BrowseTo("file:///");
    ExpectNothingToRead();
}

TEST_F(KHTML, PageTenThousandElementsDeepIsRead) {
    std::string page;
    for (int i = 0; i < 5000; ++i) page += "<div><span>";
    browser.show();
    Visit(FilePage(page + "<a href=deep>bottom</a>"));
    TStringList links;
    reader.GetAllLinks(&links);
    EXPECT_THAT(LinesOf(links), ElementsAre("deep"));
    EXPECT_EQ(reader.GetBodyText(), "bottom");
}

TEST_F(KHTML, HostilePageIsReadWholeOrGivenUpAndTheProgramLivesOn) {
    browser.show();
    for (const auto& [name, source, textLength] : HostilePages()) {
        SCOPED_TRACE(name);
        Visit(FilePage(source));
        EXPECT_FALSE(HasChildProcess());
        if (textLength != HostilePage::kEitherWay) {
            EXPECT_EQ(browser.Document() ? reader.GetBodyText().Length() : HostilePage::kGivenUp,
                      textLength);
        }
    }
}

TEST_F(KHTML, OrdinaryPageOfSeveralMegabytesIsReadWholeAndShownInPart) {
    const std::string page = OrdinaryPage(3 << 20);
    Visit(FilePage(page));
    EXPECT_TRUE(reader.GetBodyHtml().View() == page);
    EXPECT_THAT(browser.toPlainText().toStdString(),
                testing::AllOf(testing::StartsWith("Words around"), testing::EndsWith("…")));
}

TEST_F(KHTML, NewPageOrTheEndOfTheControlEndsTheParser) {
    const AnsiString slow = FilePage("<p" + Repeat(" a#", 500'000) + ">");
    reader.BrowseTo(slow);
    ASSERT_TRUE(Eventually(HasChildProcess));
    EXPECT_TRUE(browser.Busy());
    reader.BrowseTo(site.ServePage("Next"));
    EXPECT_FALSE(HasChildProcess());
    EXPECT_TRUE(Eventually([&] { return reader.GetBodyText() == "Next"; }));

    auto other = std::make_unique<TCppWebBrowser>();
    other->Navigate(slow);
    ASSERT_TRUE(Eventually(HasChildProcess));
    other.reset();
    EXPECT_FALSE(HasChildProcess());
}

TEST_F(KHTML, RelativeNameIsAFileWhereThereIsOne) {
    const fs::path before = fs::current_path();
    fs::current_path(folder.Path());
    const std::pair<const char*, const char*> files[] = {
        {"notes.txt", "notes.txt"}, {"a:b #1", "a:b #1"}, {"Zo\xEB", "Zoë"}, {"日本", "日本"}};
    for (const auto& [address, name] : files) {
        const fs::path file = folder.Write(name, "Notes");
        EXPECT_EQ(UrlOf(address).toLocalFile().toStdString(), file);
    }
    EXPECT_EQ(UrlOf("torvanel.example"), QUrl("http://torvanel.example"));
    fs::current_path(before);
}

TEST_F(KHTML, LinkOfAWebPageLeadsToWebPagesOnly) {
    Visit(site.ServePage("<title>Start</title>"));
    for (const AnsiString& link : {FilePage("Private"), AnsiString("mailto:me@torvanel.example"),
                                   AnsiString("javascript:go()")}) {
        Q_EMIT browser.anchorClicked(QUrl(link.c_str()));
        EXPECT_EQ(reader.GetTitel(), "Start") << link.c_str();
    }

    site.Serve("/next", "200 OK", "<title>Next</title>");
    Q_EMIT browser.anchorClicked(QUrl("next"));
    EXPECT_TRUE(Eventually([&] { return reader.GetTitel() == "Next"; }));
}

}  // namespace
}  // namespace torvanel
