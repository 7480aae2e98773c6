#include "model/TableOB_Ressource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool DansMasque(TypeGenreRessource AGenre, TypeMasqueGenresRessource AGenres)
{
    const unsigned bit = unsigned(AGenre);
    return bit < 8 && ((AGenres >> bit) & 1u) != 0;
}

} // namespace

QString MettreEnFormeMemo(const QString& ATexte, Integer AMode, Integer AIndiceLigne, const QString& ASeparateur,
                          bool& ACoupe)
{
    ACoupe = false;
    switch (AMode) {
    case 1:
        return QString(ATexte)
            .replace(u"\n\r"_s, ASeparateur)
            .replace(u"\r\n"_s, ASeparateur)
            .replace(u'\n', ASeparateur)
            .replace(u'\r', ASeparateur);
    case 2: {
        const qsizetype cr = ATexte.indexOf(u'\r');
        const qsizetype lf = ATexte.indexOf(u'\n');
        if (cr < 0 && lf < 0)
            return ATexte;
        ACoupe = true;
        const qsizetype coupure = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
        return ATexte.left(coupure);
    }
    case 3: {
        QStringList lignes;
        QString ligne;
        for (qsizetype i = 0; i < ATexte.size(); ++i) {
            const QChar c = ATexte.at(i);
            if (c == u'\r' || c == u'\n') {
                lignes.append(ligne);
                ligne.clear();
                if (c == u'\r' && i + 1 < ATexte.size() && ATexte.at(i + 1) == u'\n')
                    ++i;
            } else {
                ligne += c;
            }
        }
        if (!ligne.isEmpty())
            lignes.append(ligne);
        if (AIndiceLigne >= 0 && AIndiceLigne < lignes.size())
            return lignes.at(AIndiceLigne);
        return ATexte;
    }
    default:
        return ATexte;
    }
}

TypeGenreFamilles GenreRessourceExVersGenreFamille(TypeGenreRessourceEx AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx:
        return TypeGenreFamilles::GF_Classes;
    case TypeGenreRessourceEx::SalleEx:
        return TypeGenreFamilles::GF_Salles;
    case TypeGenreRessourceEx::EleveEx:
        return TypeGenreFamilles::GF_Eleves;
    case TypeGenreRessourceEx::MatiereEx:
        return TypeGenreFamilles::GF_Matieres;
    default:
        return TypeGenreFamilles::GF_Professeurs;
    }
}

bool TXiRessource::EstDeGenre(Cardinal ANumero, TypeMasqueGenresRessource AGenres) const
{
    const TypeRessource* r = Contenu(ANumero);
    return r && DansMasque(r->Genre, AGenres);
}

bool TXiRessource::AvecJoursParAnMaximum(Cardinal ANumero) const
{
    const TypeRessource* r = Contenu(ANumero);
    return r && r->Genre == TypeGenreRessource::Professeur && r->JoursParAnMaximum > 0;
}

TCardinalDynArray TXiRessource::ListeRessourcesDesGenres(TypeMasqueGenresRessource AGenres) const
{
    TCardinalDynArray resultat;
    for (unsigned g = 0; g < 8 && g < unsigned(NombreValeursEnum<TypeGenreRessource>()); ++g)
        if ((AGenres >> g) & 1u)
            resultat += ListeParGenre(TypeGenreRessource(g));
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

Integer TXiRessource::NombreRessourcesDesGenres(TypeMasqueGenresRessource AGenres) const
{
    Integer nombre = 0;
    for (unsigned g = 0; g < 8 && g < unsigned(NombreValeursEnum<TypeGenreRessource>()); ++g)
        if ((AGenres >> g) & 1u)
            nombre += NombreRessourcesDuGenre(TypeGenreRessource(g));
    return nombre;
}

TCardinalDynArray TXiRessource::FiltrerParGenres(const TCardinalDynArray& ANumeros, TypeMasqueGenresRessource AGenres) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : ANumeros)
        if (EstDeGenre(n, AGenres))
            resultat.append(n);
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

bool TXiRessource::AvecMoyenneGeneraleCorrigee(Cardinal ANumero) const
{
    return MaquettesBulletin() && MaquettesBulletin()->AvecMoyenneGeneraleCorrigee(GetNumeroMaquetteBulletin(ANumero));
}

bool TXiRessource::AvecMoyennes(Cardinal ANumero) const
{
    return MaquettesBulletin() && MaquettesBulletin()->AvecMoyennes(GetNumeroMaquetteBulletin(ANumero));
}

bool TXiRessource::AvecNiveaux(Cardinal ANumero) const
{
    return MaquettesBulletin() && MaquettesBulletin()->AvecNiveaux(GetNumeroMaquetteBulletin(ANumero));
}

TypeRessourceEx TXiRessource::GetRessourceEx(Cardinal ANumero) const
{
    const TypeRessource* r = Contenu(ANumero);
    if (!r)
        return RessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    return RessourceEx(GenreRessourceVersGenreRessourceEx(r->Genre), ANumero);
}

TypeEnsembleRessourceEx TXiRessource::EnsembleRessourcesEx(const TCardinalDynArray& ANumeros) const
{
    TypeEnsembleRessourceEx ensemble;
    for (Cardinal n : ANumeros)
        if (Contenu(n))
            ensemble.Add(GetRessourceEx(n));
    return ensemble;
}

QString TXiRessource::NomAvecCivilite(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) const
{
    const TypeRessource* r = Contenu(ANumero);
    if (!r)
        return {};
    const bool professeur = r->Genre == TypeGenreRessource::Professeur;
    QString nom;
    if (professeur && AAvecCivilite && Civilites() && Civilites()->Contenu(r->NumeroCivilite))
        nom = Civilites()->GetLibelle(r->NumeroCivilite) + u' ';
    nom += r->Nom;
    if (professeur && AAvecPrenom)
        nom += u' ' + r->Prenom;
    return nom;
}

QString TXiRessource::GetIdentifiant(Cardinal ANumero) const
{
    const TypeRessource* r = Contenu(ANumero);
    if (!r)
        return {};
    return r->Identifiant.isEmpty() ? u" "_s : r->Identifiant;
}

QString TXiRessource::GetMemo(Cardinal ANumero, Integer AMode, Integer AIndiceLigne, const QString& ASeparateur,
                              bool& ACoupe) const
{
    ACoupe = false;
    const TypeRessource* r = Contenu(ANumero);
    return r ? MettreEnFormeMemo(r->Memo, AMode, AIndiceLigne, ASeparateur, ACoupe) : QString();
}

QString TXiRessource::GetMemo(Cardinal ANumero, Integer AMode, Integer AIndiceLigne, const QString& ASeparateur) const
{
    bool coupe = false;
    return GetMemo(ANumero, AMode, AIndiceLigne, ASeparateur, coupe);
}

QString TXiRessource::GetLibelleFormation(Cardinal ANumero) const
{
    return Formations() ? Formations()->GetLibelle(GetNumeroFormation(ANumero)) : QString();
}

bool TXiRessource::EstMoyenneGeneraleDesServices(Cardinal ANumero) const
{
    const TypeRessource* r = Classe(ANumero);
    return r && r->MethodeCalculMoyenneGenerale == TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices;
}

bool TXiRessource::GetAfficherMoyenneDesModules(Cardinal ANumero) const
{
    const TypeRessource* r = Classe(ANumero);
    return r && r->AfficherMoyenneDesModules;
}

TypeMethodeCalculMoyenneGenerale TXiRessource::GetMethodeCalculMoyenneGenerale(Cardinal ANumero) const
{
    const TypeRessource* r = Classe(ANumero);
    return r ? r->MethodeCalculMoyenneGenerale : TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules;
}

TypeMethodeCalculMoyenneAnnuelle TXiRessource::GetMethodeCalculMoyenneAnnuelle(Cardinal ANumero) const
{
    const TypeRessource* r = Classe(ANumero);
    return r ? r->MethodeCalculMoyenneAnnuelle : TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale;
}

void TXiRessource::InitialiserContenu(TypeRessource& ARessource, TypeGenreRessource AGenre)
{
    inherited::InitialiserEnregistrement(ARessource); // the connected user's copy owns it
    ARessource.Genre = AGenre;
    if (Temps())
        ARessource.DomaineModifie = Temps()->DomaineAnnee();
    ARessource.EstPublie = true;

    switch (AGenre) {
    case TypeGenreRessource::Professeur: {
        ARessource.NumeroCivilite = 0;
        const Cardinal statut = Statuts() ? Statuts()->StatutParDefaut() : 0;
        TypeStatutProfesseur s;
        if (Statuts())
            (void)Statuts()->TryLire(statut, s); // no default status: the empty record
        if (Configuration() && Configuration()->GetCFAActive())
            ARessource.QuotiteService = s.Quotite;
        if (StatutsParametres())
            ARessource.NombreMoisDeTravail = StatutsParametres()->GetNbMoisParDefaut();
        ARessource.NumeroStatut = statut;
        ARessource.QuotiteT1 = s.T1;
        ARessource.QuotiteT2 = Statuts() ? Statuts()->RepartirT2(statut, ARessource.QuotiteT1) : 0;
        ARessource.QuotiteT3 = ARessource.QuotiteService - ARessource.QuotiteT1 - ARessource.QuotiteT2;
        ARessource.QuotiteT1MaxHebdo = s.MaxT1ParSemaine;
        ARessource.QuotiteT1MaxCycle = s.MaxT1ParCycle;
        if (Configuration())
            ARessource.Telephone.Portable.SetIndicatif(Configuration()->GetIndicatifSMSDefaut());
        ARessource.AvecReceptionSMS = false;
        ARessource.AvecReceptionEMAIL = false;
        ARessource.NumeroAutorisation = Autorisations() ? Autorisations()->ProfilPredefini() : 0;
        ARessource.InformationInterne.clear();
        break;
    }
    case TypeGenreRessource::Classe:
        ARessource.NumeroCalendrier = Calendriers() ? Calendriers()->CalendrierParDefaut() : 0;
        ARessource.LiensSelonEleves = true;
        ARessource.NumeroMaquetteReleve = MaquettesReleve() ? MaquettesReleve()->MaquetteParDefaut() : 0;
        ARessource.NumeroMaquetteBulletin = MaquettesBulletin() ? MaquettesBulletin()->MaquetteParDefaut() : 0;
        ARessource.NumeroMaquetteRecapECTS = MaquettesRecapECTS() ? MaquettesRecapECTS()->MaquetteParDefaut() : 0;
        ARessource.ECTSAttributionParModule = true;
        ARessource.ECTSAvecRattrapage = false;
        ARessource.ECTSNoteSeuilRattrapage = Notation() ? Notation()->GetSeuilNotation() : 0.0;
        break;
    case TypeGenreRessource::Salle:
        ARessource.NombreSalles = 1;
        ARessource.Protection = TypeProtectionAcces::AccesLibre;
        ARessource.NumeroSite = Sites() ? Sites()->SiteParDefaut(CUsageSiteSalle) : 0;
        ARessource.AccessibleALAReservation = true;
        ARessource.Memo.clear();
        ARessource.MemoPubliable = false;
        break;
    default:
        break;
    }
    ARessource.Couleur = CCouleurRessourceParDefaut;
}
