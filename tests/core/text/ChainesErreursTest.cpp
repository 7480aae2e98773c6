#include "core/text/Chaines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QString TexteSysteme(int code)
{
    return MessageErreurSysteme(Cardinal(code));
}

TEST(ErreursSysteme, FormatInterneRecoitCodeMessageEtContexte)
{
    const QString format = RS_Chaines::SErreurInterne.Texte();
    EXPECT_EQ(format, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s"_s);
    EXPECT_EQ(FormaterErreurSysteme(format, ENOENT, u"open"_s),
              u"Erreur interne (open, 0x00000002) : "_s + TexteSysteme(ENOENT));
    // Another format takes the arguments it names.
    EXPECT_EQ(FormaterErreurSysteme(u"%1:s [%0:d]"_s, EACCES, u"ignoré"_s), TexteSysteme(EACCES) + u" [13]"_s);
}

TEST(ErreursSysteme, DerniereErreurEstErrno)
{
    errno = EACCES;
    EXPECT_EQ(DerniereErreurSysteme(), Cardinal(EACCES));
    EXPECT_EQ(ErreurSiEchec(false), Cardinal(EACCES));
    EXPECT_EQ(ErreurSiEchec(true), 0u);

    errno = ENOENT;
    const Exception e = CreerExceptionDerniereErreur(RS_Chaines::SErreurInterne, u"CreateFile"_s);
    EXPECT_EQ(e.Message(), u"Erreur interne (CreateFile, 0x00000002) : "_s + TexteSysteme(ENOENT));
    EXPECT_EQ(e.ClassName(), u"Exception"_s);

    const Exception f = CreerExceptionErreurSysteme(RS_Chaines::SErreurInterne, 0xC0000005u, u"x"_s);
    EXPECT_TRUE(f.Message().startsWith(u"Erreur interne (x, 0xC0000005) : "_s)) << f.Message().toStdString();
}

TEST(ErreursSysteme, PliageRefuseLeveLErreurInterne)
{
    try {
        PlierTexte(u"abc"_s, MAP_PRECOMPOSED | MAP_COMPOSITE);
        FAIL() << "aucune exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur interne (FoldString, 0x%1) : "_s.arg(EINVAL, 8, 16, QChar(u'0')) + TexteSysteme(EINVAL));
    }
}

} // namespace
