#include <map>

#include <sys/stat.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "components/KHTML.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"
#include "tests/support/Input.h"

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
                const std::string path = client->readAll().split(' ').value(1).toStdString();
                client->write(QByteArray::fromStdString(responses_[path]));
                client->disconnectFromHost();
            });
        });
    }

    // Returns the page's address.
    AnsiString Serve(const std::string& path, const std::string& head, const std::string& body) {
        responses_[path] = "HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body;
        return "http://127.0.0.1:" + IntToStr(server_.serverPort()) + AnsiString(path);
    }

    AnsiString ServePage(const std::string& body, const std::string& type = "text/html") {
        return Serve("/page", "200 OK\r\nContent-Type: " + type, body);
    }

private:
    std::map<std::string, std::string> responses_;
    QTcpServer server_;
};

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
    const AnsiString addresses[] = {
        Site().ServePage("Gone with its server"),
        site.Serve("/missing", "404 Not Found", page),
        site.Serve("/loop", "302 Found\r\nLocation: /loop", ""),
        site.Serve("/picture", "200 OK\r\nContent-Type: image/png", page),
        site.Serve("/huge", "200 OK", std::string(17 << 20, 'x')),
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

TEST_F(KHTML, PageThatTripsTheParserDoesNotEndTheProgram) {
    for (const char* soup :
         {"<table><svg><title><![CDATA[y]]>x", "<table><svg><select><title><select><tr>"}) {
        Visit(FilePage(soup));
    }
    Visit(FilePage("Still here"));
    EXPECT_EQ(reader.GetBodyText(), "Still here");
}

TEST_F(KHTML, LinkOfAWebPageLeadsToPagesButNotToFiles) {
    Visit(site.ServePage("<title>Start</title>"));
    Q_EMIT browser.anchorClicked(QUrl(FilePage("<title>Private</title>").c_str()));
    EXPECT_EQ(reader.GetTitel(), "Start");

    site.Serve("/next", "200 OK", "<title>Next</title>");
    Q_EMIT browser.anchorClicked(QUrl("next"));
    EXPECT_TRUE(Eventually([&] { return reader.GetTitel() == "Next"; }));
}

}  // namespace
}  // namespace torvanel
