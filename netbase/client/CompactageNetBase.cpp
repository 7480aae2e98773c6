#include "netbase/client/CompactageNetBase.h"

#include "app/core/LigneDeCommande.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <dlfcn.h>

namespace {

using TVersionEstGeree = int (*)(unsigned char, uint32_t, uint32_t, uint32_t, uint32_t);
using TConvertir = int (*)(unsigned char, const void*, int64_t, void**, int32_t*);
using TLibererMemoire = void (*)(void*);

[[noreturn]] void Abandonner(TypeCauseAbandonLecture ACause, const QString& AMessage = {}, const QString& ATitre = {})
{
    EExceptionAbandonLecture e(ACause, Nouveau<TErreur>(AMessage));
    if (!AMessage.isEmpty())
        e.AffecterMessageEtTitre(AMessage, ATitre);
    else
        e.DeterminerMessageEtTitreSelonCause();
    throw e;
}

// Written beside and renamed over the file.
bool Remplacer(const QString& ANomFichier, const QByteArray& AOctets)
{
    const QString temporaire = ANomFichier + QStringLiteral(".compactage");
    QFile f(temporaire);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(AOctets) != AOctets.size() || !f.flush()) {
        f.remove();
        return false;
    }
    f.close();
    QFile::setPermissions(temporaire, QFile::permissions(ANomFichier));
    if (::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(ANomFichier).constData()) != 0) {
        QFile::remove(temporaire);
        return false;
    }
    return true;
}

} // namespace

TCompactageNetBase::TCompactageNetBase(const TypeVersion& AVersionApplication, Byte AProduitApplication, const QString& ADossierProgramme)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FVersionApplication(AVersionApplication),
      FProduitApplication(AProduitApplication),
      FDossierProgramme(ADossierProgramme)
{
}

QStringList TCompactageNetBase::BibliothequesCandidates() const
{
    const QString dossier = FDossierProgramme.isEmpty() ? QCoreApplication::applicationDirPath() : FDossierProgramme;
    QStringList candidates;
    const QDir d(dossier);
    for (const QFileInfo& f : d.entryInfoList({QStringLiteral("libConvBase*.so")}, QDir::Files, QDir::Name))
        candidates.append(f.absoluteFilePath());
    QString option;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("DllConvBase"), option) && !option.isEmpty())
        candidates.append(option);
    return candidates;
}

QString TCompactageNetBase::NomFichierSauvegarde(const QString& ANomFichier)
{
    const QFileInfo info(ANomFichier);
    const QDir dossier = info.absoluteDir();
    for (int n = 0;; ++n) {
        const QString nom = dossier.filePath(info.completeBaseName() + QStringLiteral("_CMD") + (n ? QString::number(n) : QString()) +
                                             QStringLiteral(".bak"));
        if (!QFileInfo::exists(nom) && !QFileInfo(nom).isSymLink())
            return nom;
    }
}

bool TCompactageNetBase::Compacter(const QString& ANomFichier, Byte AProduitFormat, const TypeVersion& AVersionFichier,
                                   IProgression* AProgression)
{
    return CompacterFichier(ANomFichier, AProduitFormat, AVersionFichier, AProgression);
}

bool TCompactageNetBase::CompacterFichier(const QString& ANomFichier, Byte AProduitFormat, const TypeVersion& AVersionFichier,
                                          IProgression* AProgression)
{
    void* bibliotheque = nullptr;
    TConvertir convertir = nullptr;
    TLibererMemoire liberer = nullptr;
    const auto& v = AVersionFichier.Numeros;
    for (const QString& candidate : BibliothequesCandidates()) {
        void* h = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h)
            continue;
        auto gere = reinterpret_cast<TVersionEstGeree>(::dlsym(h, "VersionEstGeree"));
        if (gere && gere(AProduitFormat, v.value(0), v.value(1), v.value(2), v.value(3))) {
            convertir = reinterpret_cast<TConvertir>(::dlsym(h, "Convertir"));
            liberer = reinterpret_cast<TLibererMemoire>(::dlsym(h, "LibererMemoire"));
            if (convertir && liberer) {
                bibliotheque = h;
                break;
            }
        }
        ::dlclose(h);
    }
    if (!bibliotheque)
        Abandonner(TypeCauseAbandonLecture::CausePreRenseignee,
                   Format(RS_CompactageNetBase::SNonCompactee.Texte(),
                          {TexteVersion(VersionTronquee(AVersionFichier, 3), 3) + QStringLiteral(".x"), TexteVersion(VersionTronquee(FVersionApplication, 4), 4)}),
                   RS_CompactageNetBase::STitre.Texte());

    bool reussi = false;
    void* converti = nullptr;
    try {
        QFile fichier(ANomFichier);
        if (fichier.open(QIODevice::ReadWrite)) {
            const QByteArray avant = fichier.readAll();
            fichier.close();
            if (AProgression)
                AProgression->SetTexteInfoProgression(RS_CompactageNetBase::SCompactage.Texte());
            int32_t taille = 0;
            if (convertir(FProduitApplication, avant.constData(), int64_t(avant.size()), &converti, &taille) != 0 && converti &&
                taille >= 0) {
                const QByteArray apres(static_cast<const char*>(converti), taille);
                QFile sauvegarde(NomFichierSauvegarde(ANomFichier));
                if (sauvegarde.open(QIODevice::WriteOnly | QIODevice::NewOnly) && sauvegarde.write(avant) == avant.size() &&
                    sauvegarde.flush()) {
                    sauvegarde.close();
                    reussi = Remplacer(ANomFichier, apres);
                }
            }
        }
    } catch (const Exception&) {
        reussi = false;
    }
    if (converti)
        liberer(converti);
    ::dlclose(bibliotheque);
    if (!reussi)
        Abandonner(TypeCauseAbandonLecture::ErreurInconnue);
    return true;
}
