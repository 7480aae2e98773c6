#include "compat/win/CVFile.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/Guid.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/CVDirectory.h"
#include "compat/win/CVPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool TFile::Delete(const QString& APath)
{
    if (APath.isEmpty())
        return false;
    const QByteArray nom = QFile::encodeName(APath);
    return ::unlink(nom.constData()) == 0;
}

bool TFile::Exists(const QString& APath)
{
    if (APath.isEmpty())
        return false;
    const QFileInfo info(APath);
    return info.exists() && !info.isDir();
}

Int64 TFile::GetSize(const QString& APath)
{
    const QString masque = ExtractFileName(APath);
    if (APath.isEmpty() || masque.isEmpty())
        return 0;
    const QString dossier = ExtractFilePath(APath);
    const QStringList noms = TDirectory::GetFiles(dossier.isEmpty() ? QStringLiteral(".") : dossier, masque, false);
    if (noms.isEmpty())
        return 0;
    return QFileInfo(TPath::Make(dossier, noms.first(), false)).size();
}

QString TFile::TailleEnChaine(Int64 ATaille)
{
    static const TChaineRessource* const unites[] = {&RS_CVFile::SUniteOctet, &RS_CVFile::SUniteKilo,
                                                     &RS_CVFile::SUniteMega, &RS_CVFile::SUniteGiga,
                                                     &RS_CVFile::SUniteTera};
    int i = 0;
    while (i < 4 && (ATaille >> (10 * (i + 1))) > 0)
        ++i;
    double valeur = static_cast<double>(ATaille);
    for (int k = 0; k < i; ++k)
        valeur /= 1024.0;
    const int decimales = valeur < 10 ? 2 : (valeur < 100 ? 1 : 0);
    return Format(QStringLiteral("%.*f%s"), {decimales, valeur, unites[i]->Texte()});
}

QString TFile::ReplaceIllegalChars(const QString& APath, QChar AReplaceTo, const QString& AExtraIllegal)
{
    static const QString illegaux = QStringLiteral("\\/:*?\"<>|");
    QString resultat = APath;
    for (QChar& c : resultat)
        if (illegaux.contains(c) || AExtraIllegal.contains(c))
            c = AReplaceTo;
    return resultat;
}

QString TFile::ExpandName(const QString& APath)
{
    if (APath.contains(u'/'))
        return APath;
    return QDir::current().absoluteFilePath(APath);
}

void TFile::ModifierDateDeCreationDuFichier(const QString&, TDateTime)
{
}

bool TFile::DroitReelDEcrireDansRepertoire(const QString& APathRep)
{
    try {
        const QString nom = TPath::Make(APathRep, TGUID::Nouveau().ToString(), true);
        const QByteArray n = QFile::encodeName(nom);
        const int fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool ferme = ::close(fd) == 0;
        ::unlink(n.constData());
        return ferme;
    } catch (...) {
        return false;
    }
}

QString TFile::GetNomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension)
{
    const QString dossier = APathRep.isEmpty() ? GetDossierTemporaire() : APathRep;
    for (int essai = 0; essai < 6; ++essai) {
        const QString nom =
            TPath::Make(dossier, APrefixe + u'_' + TGUID::Nouveau().ToString() + AExtension, true);
        if (!TPath::Exists(nom) && !QFileInfo(nom).isSymLink())
            return nom;
    }
    throw Exception(RS_CVFile::SCreationFichierTemporaireImpossible);
}

QString TFile::CreerFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension)
{
    const QString nom = GetNomFichierTemporaire(APathRep, APrefixe, AExtension);
    Liberer(Nouveau<TFileStream>(nom, fmCreate));
    return nom;
}
