#include "app/core/PersistanceParametres.h"

#include "app/core/LigneDeCommande.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Exceptions.h"
#include "compat/win/Processus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A lock left by a process that died is taken over after this delay.
constexpr int cDelaiVerrouPerime = 30000;
// How long a load or a save waits for another process of the user.
constexpr int cAttenteVerrou = 10000;

class TVerrou
{
public:
    explicit TVerrou(const QString& AChemin) : FVerrou(AChemin)
    {
        FVerrou.setStaleLockTime(cDelaiVerrouPerime);
        QDir().mkpath(QFileInfo(AChemin).absolutePath());
        FPris = FVerrou.tryLock(cAttenteVerrou);
    }
    bool Pris() const { return FPris; }

private:
    QLockFile FVerrou;
    bool FPris;
};

void FlusherDossier(const QString& ADossier)
{
    const int fd = ::open(QFile::encodeName(ADossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString NomProgrammeSansExtension()
{
    return QFileInfo(NomFichierProgramme()).completeBaseName();
}

// A document that is not a settings file: kept aside for whoever wants to
// look at it, never deleted.
void MettreDeCote(const QString& AChemin)
{
    const QString aside = AChemin + QStringLiteral(".illisible");
    QFile::remove(aside);
    if (!QFile::rename(AChemin, aside))
        QFile::remove(AChemin);
}

} // namespace

bool EcrireFichierSur(const QString& AChemin, const QByteArray& AOctets)
{
    const QString dossier = QFileInfo(AChemin).absolutePath();
    if (!QDir().mkpath(dossier))
        return false;
    QSaveFile f(AChemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(AOctets) != AOctets.size()) {
        f.cancelWriting();
        return false;
    }
    // commit flushes the new file to disk before renaming it over the old.
    if (!f.commit())
        return false;
    QFile::setPermissions(AChemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    FlusherDossier(dossier);
    return true;
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const QString& AChemin,
                                                                   const Ref<IRecuperateurConfiguration>& ARecuperateur,
                                                                   TypeNiveauDossierSpecial ANiveau)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FRecuperateur(ARecuperateur), FNiveau(ANiveau)
{
    if (AChemin.isEmpty()) {
        const QFileInfo p(NomFichierProgramme());
        FChemin = p.absolutePath() + u'/' + p.completeBaseName() + QStringLiteral(".xcfg");
    } else if (AChemin.endsWith(u'/') || QFileInfo(AChemin).isDir())
        FChemin = QDir(AChemin).filePath(QFileInfo(NomFichierProgramme()).fileName() + QStringLiteral(".xcfg"));
    else
        FChemin = AChemin;
}

void TPersistanceParametresApplicatif::Initialiser()
{
    inherited::Initialiser();
    Charger();
}

TPersistanceParametresApplicatif* TPersistanceParametresApplicatif::SurNiveau(const Ref<IDossierSpecial>& ADossiers,
                                                                              TypeNiveauDossierSpecial ANiveau,
                                                                              const QString& ASousDossier,
                                                                              const Ref<IRecuperateurConfiguration>& ARecuperateur)
{
    const QString dossier = ADossiers->DossierSpecial(cRacineDonneesCommunes, ANiveau, cDossierCreer | cDossierAvecPays, ASousDossier);
    return Nouveau<TPersistanceParametresApplicatif>(dossier + QStringLiteral("config.xcfg"), ARecuperateur, ANiveau);
}

TPersistanceParametresApplicatif* TPersistanceParametresApplicatif::PourProgramme(const Ref<IDossierSpecial>& ADossiers,
                                                                                  const Ref<IRecuperateurConfiguration>& ARecuperateur)
{
    QString nom = NomProgrammeSansExtension();
    QString suffixe;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("ForcerSuffixeXFCGApp"), suffixe) && !suffixe.isEmpty()) {
        // The suffix becomes part of a file name: it must stay one.
        if (!EstNomContexteValide(suffixe))
            throw ENomContexteInvalide(RS_LigneDeCommande::SNomContexteInvalide, {suffixe});
        nom += u'_' + suffixe;
    }
    return Nouveau<TPersistanceParametresApplicatif>(ADossiers->DossierApplication() + nom + QStringLiteral(".xcfg"), ARecuperateur,
                                                     TypeNiveauDossierSpecial::NDS_Application);
}

QString TPersistanceParametresApplicatif::CheminVerrou() const
{
    return FChemin + QStringLiteral(".%1.verrou").arg(::getuid());
}

void TPersistanceParametresApplicatif::InitialiserDocument(TDocumentXml& ADocument)
{
    ADocument = TDocumentXml::Creer(true);
    ADocument.AppendChild(ADocument.CreateElement(QStringLiteral("ROOT")));
}

void TPersistanceParametresApplicatif::Charger()
{
    TDocumentXml document = TDocumentXml::Creer(true);
    TVerrou verrou(CheminVerrou());
    if (QFileInfo::exists(FChemin)) {
        try {
            try {
                document.Load(FChemin);
            } catch (const Exception&) {
                throw Exception(RS_PersistanceParametres::SErreurLectureXml);
            }
            const TNoeudXml racine = document.DocumentElement();
            if (!racine || racine.NodeName().toUpper() != QLatin1String("ROOT"))
                throw Exception(RS_PersistanceParametres::SRootInvalide);
        } catch (const Exception&) {
            // Only when this process holds the lock may it move the file.
            if (verrou.Pris())
                MettreDeCote(FChemin);
            InitialiserDocument(document);
        }
    } else
        InitialiserDocument(document);
    FDocument = document;
}

bool TPersistanceParametresApplicatif::Enregistrer()
{
    try {
        Ref<IInformationApplication> information;
        if (TSingletonDictionnaireExtensions::TryGet(information) && information)
            Racine().SetAttribute(QStringLiteral("VERSION"), VersionEnChaine(information->GetVersion(), QStringLiteral(".")));
        bool ecrit = false;
        {
            TVerrou verrou(CheminVerrou());
            if (!verrou.Pris())
                return false;
            FDocument.SetAvecDeclaration(true);
            ecrit = EcrireFichierSur(FChemin, FDocument.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8());
            if (ecrit && FRecuperateur) {
                try {
                    FRecuperateur->EnregistrerModele(FDocument);
                } catch (...) {
                    // A model that cannot be kept never fails the save.
                }
            }
        }
        return ecrit;
    } catch (...) {
        return false;
    }
}

TypeVersion TPersistanceParametresApplicatif::Version()
{
    TypeVersion v;
    const TNoeudXml racine = Racine();
    const QString texte = racine ? racine.GetAttribute(QStringLiteral("VERSION")) : QString();
    if (texte.isEmpty())
        return v;
    for (const QString& partie : texte.split(u'.')) {
        bool ok = false;
        const qulonglong n = partie.toULongLong(&ok);
        if (!ok || n > 0xFFFFFFFFull)
            throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(partie));
        v.Numeros.append(Cardinal(n));
    }
    return v;
}

namespace {
TNoeudXml Enfant(const TNoeudXml& AParent, const QString& ANom)
{
    if (!AParent)
        return {};
    for (TNoeudXml n = AParent.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == ANom)
            return n;
    return {};
}
} // namespace

bool TPersistanceParametresApplicatif::TrouverSection(const QString& ANom, TNoeudXml& ASection, bool& ADepuisRecuperateur,
                                                      Integer& AVersion)
{
    ASection = Enfant(Racine(), ANom);
    if (ASection) {
        ADepuisRecuperateur = false;
        bool ok = false;
        const Integer v = ASection.GetAttribute(QStringLiteral("VERSION")).toInt(&ok);
        AVersion = ok ? v : 1;
        return true;
    }
    if (!FRecuperateur)
        return false;
    if (!FRecuperateurLu) {
        FRecuperateurLu = true;
        TDocumentXml modele;
        try {
            if (FRecuperateur->RecupererModelePrecedent(modele))
                FDocumentRecuperateur = modele;
        } catch (...) {
            FDocumentRecuperateur = TDocumentXml();
        }
    }
    if (FDocumentRecuperateur.EstNul())
        return false;
    ASection = Enfant(FDocumentRecuperateur.DocumentElement(), ANom);
    if (!ASection)
        return false;
    ADepuisRecuperateur = true;
    bool ok = false;
    const Integer v = ASection.GetAttribute(QStringLiteral("VERSION")).toInt(&ok);
    AVersion = ok ? v : 1;
    return true;
}

TNoeudXml TPersistanceParametresApplicatif::SectionPourEcriture(const QString& ANom, Integer AVersion, bool ARecreer)
{
    const TNoeudXml racine = Racine();
    TNoeudXml section = Enfant(racine, ANom);
    if (section && ARecreer) {
        racine.RemoveChild(section);
        section = TNoeudXml();
    }
    if (!section)
        section = racine.AppendChild(FDocument.CreateElement(ANom));
    if (AVersion != 0)
        section.SetAttribute(QStringLiteral("VERSION"), QString::number(AVersion));
    return section;
}

void TPersistanceParametresApplicatif::Reinitialiser()
{
    InitialiserDocument(FDocument);
    Enregistrer();
}

Ref<IPersistanceParametresApplicatif> TListePersistanceParametresApplicatif::PersistanceDeNiveau(TypeNiveauDossierSpecial ANiveau)
{
    return FFichiers.value(int(ANiveau));
}

void TListePersistanceParametresApplicatif::AjouterPersistance(const Ref<IPersistanceParametresApplicatif>& APersistance)
{
    const int niveau = int(APersistance->Niveau());
    if (FFichiers.contains(niveau))
        throw EListError(RS_PersistanceParametres::SNiveauDejaPresent);
    FFichiers.insert(niveau, APersistance);
}
