#include "app/core/Versions.h"

#include "compat/nls/Nls.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"
#include "compat/win/Processus.h"

#include <QFileInfo>
#include <QStringList>

#include <cerrno>

#ifndef ORBALIS_VERSION_PROGRAMME
#define ORBALIS_VERSION_PROGRAMME "0.0.0.0"
#endif

TypeVersion VersionProgramme()
{
    static const TypeVersion v = [] {
        TypeVersion r;
        for (const QString& n : QStringLiteral(ORBALIS_VERSION_PROGRAMME).split(u'.'))
            r.Numeros.append(n.toUInt());
        return VersionTronquee(r, 4);
    }();
    return v;
}

Byte PlateformeProgramme()
{
    return 1;
}

QString TextePlateforme(Byte APlateforme)
{
    return APlateforme == 0 ? RS_Versions::SPlateforme32.Texte() : RS_Versions::SPlateforme64.Texte();
}

TypeVersion VersionFichier(const QString& ANomFichier)
{
    const QFileInfo f(ANomFichier);
    if (f.exists() && f.canonicalFilePath() == QFileInfo(NomFichierProgramme()).canonicalFilePath())
        return VersionProgramme();
    const int code = f.exists() ? ENODATA : ENOENT;
    throw Exception(RS_Versions::SLectureVersionImpossible, {ANomFichier, MessageErreurSysteme(Cardinal(code)), code});
}

QString TexteVersionFichier(const TypeVersion& AVersion)
{
    const TypeVersion v = VersionTronquee(AVersion, 4);
    const auto n = [&](int i) { return Integer(v.Numeros.at(i)); };
    if (v.Numeros.at(0) > 2000)
        return Format(u"%d - %d.%d.%d", {n(0), n(1), n(2), n(3)});
    return Format(u"%d.%d.%d.%d", {n(0), n(1), n(2), n(3)});
}

QString VersionFichierEnChaine(const QString& ANomFichier)
{
    return TexteVersionFichier(VersionFichier(ANomFichier));
}
