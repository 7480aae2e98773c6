#include "model/TableCP_FichierExterne.h"

#include "compat/crypto/Hachage.h"
#include "compat/nls/Nls.h"
#include "compat/win/CVPath.h"
#include "core/serialization/FluxSerialisable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

bool MemeTexteSansCasse(const QString& a, const QString& b)
{
    return CompareStringLocale(a, b, NORM_IGNORECASE) == CSTR_EQUAL;
}

// The form under which paths are compared ignoring case: the key's.
QString CleChemin(const QString& ACheminRelatif)
{
    return MinusculesLocale(QString(ACheminRelatif).replace(u'\\', u'/'));
}

QString VersDisque(const QString& ACheminRelatif)
{
    return QString(ACheminRelatif).replace(u'\\', u'/');
}

// The entry of the folder named like ANom: itself when it exists, else the
// first in name order that differs only in case; empty when none.
QString EntreeSansCasse(const QString& ADossier, const QString& ANom)
{
    const QString exact = ADossier + u'/' + ANom;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entrees = QDir(ADossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                         QDir::Name);
    for (const QString& e : entrees)
        if (MemeTexteSansCasse(e, ANom))
            return ADossier + u'/' + e;
    return {};
}

bool SousLaRacine(const QString& AChemin, const QString& ARacine)
{
    const QString chemin = QFileInfo(AChemin).canonicalFilePath();
    QString racine = QFileInfo(ARacine).canonicalFilePath();
    if (chemin.isEmpty() || racine.isEmpty())
        return false;
    if (!racine.endsWith(u'/'))
        racine += u'/';
    return chemin.startsWith(racine);
}

} // namespace

Ref<IConfigurationFichierExterne> TXiFichierExterne::Configuration()
{
    if (!FConfiguration && FInstanciateur)
        FConfiguration = FInstanciateur->CreerConfiguration();
    return FConfiguration;
}

void TXiFichierExterne::InitialiserConfiguration(const QString& ACheminBase)
{
    FConfiguration = nullptr;
    if (const Ref<IConfigurationFichierExterne> c = Configuration())
        c->Initialiser(ACheminBase);
}

TInfosGenresFichierExterne TXiFichierExterne::GetInfosGenres()
{
    const Ref<IConfigurationFichierExterne> c = Configuration();
    return c ? c->GetInfosGenres() : TInfosGenresFichierExterne();
}

QString TXiFichierExterne::GetRepertoireTransaction()
{
    const Ref<IConfigurationFichierExterne> c = Configuration();
    return c ? c->GetRepertoireTransaction() : QString();
}

TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(Cardinal AGenre)
{
    const Ref<IConfigurationFichierExterne> c = Configuration();
    return c ? c->GetInfosGenre(AGenre) : nullptr;
}

QString TXiFichierExterne::NomFichier(Cardinal ANumero) const
{
    const TypeFichierExterne* f = Contenu(ANumero);
    if (!f)
        return {};
    const QString chemin = VersDisque(f->CheminRelatif_);
    return chemin.mid(chemin.lastIndexOf(u'/') + 1);
}

bool TXiFichierExterne::EstDifferent(Cardinal ANumero, const TypeFichierExterne& AEnregistrement) const
{
    const TypeFichierExterne* f = Contenu(ANumero);
    if (!f)
        return true;
    return AEnregistrement.Taille > 0 && !AEnregistrement.Checksum.isEmpty() &&
           (AEnregistrement.Taille != f->Taille || AEnregistrement.Checksum != f->Checksum);
}

bool TXiFichierExterne::CheminRelatifDifferent(Cardinal ANumero, const TypeFichierExterne& AEnregistrement) const
{
    const TypeFichierExterne* f = Contenu(ANumero);
    return f && !MemeTexteSansCasse(f->CheminRelatif_, AEnregistrement.CheminRelatif_);
}

QString TXiFichierExterne::RepertoireRacinePourGenre(Cardinal AGenre)
{
    const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
    return infos ? infos->RepertoireRacine() : QString();
}

QString TXiFichierExterne::RepertoireRacinePrincipalDeGenre(Cardinal AGenre)
{
    const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
    return infos ? infos->RepertoireRacinePrincipal : QString();
}

QString TXiFichierExterne::SousRepertoireDeGenre(Cardinal AGenre)
{
    const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
    return infos ? infos->SousRepertoireGenre : QString();
}

bool TXiFichierExterne::CheminRelatifSur(const QString& ACheminRelatif)
{
    const QString chemin = VersDisque(ACheminRelatif);
    if (chemin.isEmpty() || chemin.startsWith(u'/') || chemin.contains(u':'))
        return false;
    const QStringList parties = chemin.split(u'/');
    return std::none_of(parties.begin(), parties.end(), [](const QString& p) { return p == u".."; });
}

QString TXiFichierExterne::CheminComplet(Cardinal ANumero, bool APrefixeEtendu)
{
    const TypeFichierExterne* f = Contenu(ANumero);
    return f ? CheminCompletDe(*f, APrefixeEtendu) : QString();
}

QString TXiFichierExterne::CheminCompletDe(const TypeFichierExterne& AEnregistrement, bool APrefixeEtendu)
{
    const QString racine = RepertoireRacinePourGenre(AEnregistrement.Genre);
    if (racine.isEmpty() || !CheminRelatifSur(AEnregistrement.CheminRelatif_))
        return {};
    const QString chemin = TPath::Make(racine, VersDisque(AEnregistrement.CheminRelatif_), true);
    return APrefixeEtendu ? TPath::AjouterExtendedPrefix(chemin) : chemin;
}

QString TXiFichierExterne::CheminDansRacine(Cardinal ANumero, bool AAvecSousRepertoire)
{
    const TypeFichierExterne* f = Contenu(ANumero);
    return f ? CheminDansRacineDe(*f, AAvecSousRepertoire) : QString();
}

QString TXiFichierExterne::CheminDansRacineDe(const TypeFichierExterne& AEnregistrement, bool AAvecSousRepertoire)
{
    if (!AAvecSousRepertoire)
        return AEnregistrement.CheminRelatif_;
    const QString sous = SousRepertoireDeGenre(AEnregistrement.Genre);
    if (sous.isEmpty())
        return AEnregistrement.CheminRelatif_;
    return sous.endsWith(u'\\') ? sous + AEnregistrement.CheminRelatif_ : sous + u'\\' + AEnregistrement.CheminRelatif_;
}

QString TXiFichierExterne::CheminRelatifDepuis(const QString& ACheminComplet, const QString& ARacine)
{
    QString racine = VersDisque(ARacine);
    if (!racine.endsWith(u'/'))
        racine += u'/';
    const QString chemin = VersDisque(ACheminComplet);
    if (!chemin.startsWith(racine) || chemin.size() == racine.size())
        return {};
    return chemin.mid(racine.size()).replace(u'/', u'\\');
}

bool TXiFichierExterne::EstASynchroniser(Cardinal ANumero)
{
    const TypeFichierExterne* f = Contenu(ANumero);
    if (!f)
        return false;
    const TInfosGenreFichierExterne* infos = InfosGenre(f->Genre);
    return infos && infos->Options.Contient(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser);
}

QString TXiFichierExterne::CheminPhysique(const TypeFichierExterne& AEnregistrement)
{
    const QString racine = RepertoireRacinePourGenre(AEnregistrement.Genre);
    if (racine.isEmpty() || !CheminRelatifSur(AEnregistrement.CheminRelatif_))
        return {};
    QString chemin = QDir::cleanPath(racine);
    for (const QString& partie : VersDisque(AEnregistrement.CheminRelatif_).split(u'/', Qt::SkipEmptyParts)) {
        if (partie == u".")
            continue;
        chemin = EntreeSansCasse(chemin, partie);
        if (chemin.isEmpty())
            return {};
    }
    // A link may still lead elsewhere: what it names must lie under the root.
    return SousLaRacine(chemin, racine) ? chemin : QString();
}

bool TXiFichierExterne::FichierExiste(Cardinal ANumero)
{
    const TypeFichierExterne* f = Contenu(ANumero);
    if (!f)
        return false;
    const QString chemin = CheminPhysique(*f);
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

bool TXiFichierExterne::EstSynchroniseAvecFlux(TStream* AFlux, const TypeFichierExterne& AEnregistrement)
{
    if (AFlux->Size() != AEnregistrement.Taille)
        return false;
    return MemeTexteSansCasse(EmpreinteMD5EnHexa(EmpreinteMD5Flux(AFlux)), AEnregistrement.Checksum);
}

bool TXiFichierExterne::FichierExisteSynchronise(Cardinal ANumero)
{
    bool synchronise = false;
    return FichierExiste(ANumero) && VerifierSynchronisation(ANumero, synchronise) && synchronise;
}

bool TXiFichierExterne::VerifierSynchronisation(Cardinal ANumero, bool& ASynchronise)
{
    ASynchronise = FichierExiste(ANumero);
    if (!ASynchronise)
        return true;
    try {
        TFluxSerialisable* flux = GetStreamFichier(ANumero);
        Liberer(flux);
        ASynchronise = true;
        return true;
    } catch (const EResultat& E) {
        const Ref<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(E.FResultat);
        if (r && r->GetCompteRendu() == TypeCompteRenduActionFichierExterne::CRFEX_FichierDesynchroniseBase) {
            ASynchronise = false;
            return true;
        }
        return false;
    }
}

bool TXiFichierExterne::MemeCheminRelatif(Cardinal ANumero, const QString& ACheminRelatif, bool& AEgal) const
{
    const TypeFichierExterne* f = Contenu(ANumero);
    AEgal = f && f->CheminRelatif_ == ACheminRelatif;
    return true;
}

TFluxSerialisable* TXiFichierExterne::GetStreamFichier(Cardinal ANumero)
{
    using enum TypeCompteRenduActionFichierExterne;
    const TypeFichierExterne* article = Contenu(ANumero);
    if (!article)
        LeverErreurFichierExterne(CRFEX_ArticleInexistant);
    const TypeFichierExterne f = *article;
    TFluxSerialisable* flux = nullptr;
    try {
        const QString chemin = CheminPhysique(f);
        if (chemin.isEmpty())
            LeverErreurFichierExterne(CRFEX_FichierInexistant);
        QFile fichier(chemin);
        if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly))
            LeverErreurFichierExterne(QFileInfo::exists(chemin) ? CRFEX_FichierVerrouille : CRFEX_FichierInexistant);
        // A file of another size cannot match: it is not read into memory.
        if (fichier.size() != f.Taille)
            LeverErreurFichierExterne(CRFEX_FichierDesynchroniseBase);
        const QByteArray contenu = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError)
            LeverErreurFichierExterne(CRFEX_ErreurCopieFlux);
        flux = Nouveau<TFluxSerialisable>();
        flux->Write(contenu.constData(), contenu.size());
        flux->SetPosition(0);
        if (!EstSynchroniseAvecFlux(flux, f))
            LeverErreurFichierExterne(CRFEX_FichierDesynchroniseBase);
        return flux;
    } catch (const EResultat& E) {
        Liberer(flux);
        if (Supports<IResultatFichierExterne>(E.FResultat))
            throw;
        LeverErreurFichierExterne(CRFEX_ErreurIndetermine);
    } catch (const std::exception&) {
        Liberer(flux);
        LeverErreurFichierExterne(CRFEX_ErreurIndetermine);
    }
}

TCardinalDynArray TXiFichierExterne::ListeFichiersObsoletesDuGenre(Cardinal AGenre)
{
    const TCardinalDynArray numeros = ListeDuGenre(AGenre);
    if (numeros.isEmpty())
        return {};
    QSet<QString> chemins;
    for (Cardinal n : numeros)
        chemins.insert(CleChemin(Contenu(n)->CheminRelatif_));
    QSet<QString> retenus;
    const QString racine = RepertoireRacinePourGenre(AGenre);
    if (!racine.isEmpty()) {
        QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relatif = CleChemin(CheminRelatifDepuis(it.next(), racine));
            if (chemins.contains(relatif))
                retenus.insert(relatif);
        }
    }
    TCardinalDynArray obsoletes;
    for (Cardinal n : numeros)
        if (!retenus.contains(CleChemin(Contenu(n)->CheminRelatif_)))
            obsoletes.append(n);
    std::sort(obsoletes.begin(), obsoletes.end());
    return obsoletes;
}
