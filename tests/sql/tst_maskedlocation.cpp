// Catalogue locations as they are shown: never with a password, otherwise as given.
#include <PickerCtl/SqlCatalog.h>

#include <QTest>

using namespace PickerCtl;

class TestMaskedLocation : public QObject
{
    Q_OBJECT

private slots:
    void shouldMaskThePasswordAndNothingElse_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");

        QTest::newRow("user and password") << QStringLiteral("postgresql://picker:secret@db.example:5433/pm")
                                           << QStringLiteral("postgresql://picker:****@db.example:5433/pm");
        QTest::newRow("short scheme") << QStringLiteral("postgres://u:pw@host/db")
                                      << QStringLiteral("postgres://u:****@host/db");
        QTest::newRow("user only") << QStringLiteral("postgresql://picker@host/db")
                                   << QStringLiteral("postgresql://picker@host/db");
        QTest::newRow("no user") << QStringLiteral("postgresql://host:5432/db") << QStringLiteral("postgresql://host:5432/db");
        QTest::newRow("empty password") << QStringLiteral("postgresql://picker:@host/db")
                                        << QStringLiteral("postgresql://picker:****@host/db");
        QTest::newRow("password with @, / and :, unencoded")
            << QStringLiteral("postgresql://picker:p@ss/w:rd@host/db") << QStringLiteral("postgresql://picker:****@host/db");
        QTest::newRow("user name with /, unencoded") << QStringLiteral("postgresql://pic/ker:pw@host/db")
                                                     << QStringLiteral("postgresql://pic/ker:****@host/db");
        QTest::newRow("percent-encoded password") << QStringLiteral("postgresql://picker:p%40ss%2F@host/db")
                                                  << QStringLiteral("postgresql://picker:****@host/db");
        QTest::newRow("password with spaces and quotes, no valid URL")
            << QStringLiteral("postgresql://picker:it's a \"secret\"@host/db")
            << QStringLiteral("postgresql://picker:****@host/db");
        QTest::newRow("password as a parameter") << QStringLiteral("postgresql://host/db?sslmode=require&password=secret")
                                                 << QStringLiteral("postgresql://host/db?sslmode=require&password=****");
        QTest::newRow("plain SQLite path") << QStringLiteral("/data/my:cat@2024.sqlite")
                                           << QStringLiteral("/data/my:cat@2024.sqlite");
        QTest::newRow("SQLite URL") << QStringLiteral("sqlite:///data/cat.sqlite") << QStringLiteral("sqlite:///data/cat.sqlite");
        QTest::newRow("SQLite URL with : and @ in its path") << QStringLiteral("sqlite:///data/my:cat@2024.sqlite")
                                                             << QStringLiteral("sqlite:///data/my:cat@2024.sqlite");
        QTest::newRow("nothing") << QString() << QString();
    }

    void shouldMaskThePasswordAndNothingElse()
    {
        QFETCH(QString, location);
        QFETCH(QString, shown);
        QCOMPARE(maskedLocation(location), shown);
    }
};

QTEST_GUILESS_MAIN(TestMaskedLocation)
#include "tst_maskedlocation.moc"
