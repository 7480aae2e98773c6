#include "core/valeurs/TableauxCycles.h"

#include "core/containers/Maths.h"

namespace {

// The rank of the month of ADate counted from the month of APremiereDate
// (1 for that month), on 8 bits as the calendar keeps it.
Byte MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate)
{
    Word a1 = 0, m1 = 0, j1 = 0, a2 = 0, m2 = 0, j2 = 0;
    DecodeDate(APremiereDate, a1, m1, j1);
    DecodeDate(ADate, a2, m2, j2);
    return Byte((Integer(a2) - Integer(a1)) * 12 + Integer(m2) - Integer(m1) + 1);
}

Integer SommeCirculaire(Integer a, Integer b)
{
    return Integer(Cardinal(a) + Cardinal(b));
}

} // namespace

// ---------------------------------------------------------------------------

void TTableauDomaine::Verifier(Cardinal AIndice) const
{
    if (AIndice >= Cardinal(FTabDomaines.size()))
        LeverErreurEtendue();
}

TypeDomaine TTableauDomaine::GetDomaine(Cardinal AIndice) const
{
    Verifier(AIndice);
    return FTabDomaines.at(qsizetype(AIndice));
}

void TTableauDomaine::SetDomaine(Cardinal AIndice, const TypeDomaine& AValeur)
{
    Verifier(AIndice);
    FTabDomaines[qsizetype(AIndice)] = AValeur;
}

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale)
{
    FTabDomaines.fill(AValeurInitiale);
}

// ---------------------------------------------------------------------------

TArrayCycleOfTypeValeur::TArrayCycleOfTypeValeur()
{
    for (TypeValeur& v : FValeurs)
        v.Val = 0;
}

Integer TArrayCycleOfTypeValeur::GetValeurEntiereCycle(Integer ACycle) const
{
    if (ACycle < cv_domaine::CycleMin || ACycle > cv_domaine::CycleMax)
        LeverErreurEtendue();
    return FValeurs[std::size_t(ACycle - 1)].Val;
}

void TArrayCycleOfTypeValeur::Ajouter(Integer AValeur, Integer ACycle)
{
    if (ACycle < cv_domaine::CycleMin || ACycle > cv_domaine::CycleMax)
        LeverErreurEtendue();
    TMethodesMathematique::IncrementerSansDebordement(FValeurs[std::size_t(ACycle - 1)].Val, AValeur);
}

void TArrayCycleOfTypeValeur::Ajouter(Integer AValeur, const TypeDomaine& ADomaine)
{
    UInt64 semaines = ADomaine.Valeur & cv_domaine::MasqueCycles;
    while (semaines) {
        Ajouter(AValeur, Integer(std::countr_zero(semaines)));
        semaines &= semaines - 1;
    }
}

// ---------------------------------------------------------------------------

TArrayOfValeurMensuelle::TArrayOfValeurMensuelle(Integer ANombreMois)
    : FValeurs(ANombreMois >= 0 ? qsizetype(ANombreMois) + 1 : 0, 0)
{
}

void TArrayOfValeurMensuelle::Vider()
{
    FValeurs.fill(0);
}

void TArrayOfValeurMensuelle::Copier(const TArrayOfValeurMensuelle* ATableau)
{
    if (!ATableau || ATableau == this)
        return;
    FValeurs = ATableau->FValeurs;
    FValeurs.detach();
}

void TArrayOfValeurMensuelle::Ajouter(const TArrayOfValeurMensuelle* ATableau, const TypeEnsembleMois& ADomaineFiltre)
{
    if (!ATableau)
        return;
    const QList<Integer> autres = ATableau->FValeurs; // the other may be this one
    const qsizetype n = std::min(FValeurs.size(), autres.size());
    for (qsizetype i = 0; i < n && i <= 255; ++i)
        if (ADomaineFiltre.Contient(int(i)))
            FValeurs[i] = SommeCirculaire(FValeurs.at(i), autres.at(i));
}

Integer TArrayOfValeurMensuelle::Cumuler(const TypeEnsembleMois& ADomaineFiltre) const
{
    Integer somme = 0;
    for (qsizetype i = 0; i < FValeurs.size() && i <= 255; ++i)
        if (ADomaineFiltre.Contient(int(i)))
            somme = SommeCirculaire(somme, FValeurs.at(i));
    return somme;
}

void TArrayOfValeurMensuelleOB::RemplirAvecDomaineCycleHebdomadaireOB(Integer AValeur, const TypeDomaine& ADomaineFiltre,
                                                                     TDateTime APremiereDate, Integer AJour, Boolean ANonPlace)
{
    Vider();
    // The day's index among the working days of the date libraries
    // (Monday = 0); it only tells whether the course has a day.
    const Integer jour = AJour - 1;
    if (ANonPlace || jour < 0)
        return;
    UInt64 semaines = ADomaineFiltre.Valeur & cv_domaine::MasqueCycles;
    while (semaines) {
        const Integer semaine = std::countr_zero(semaines);
        semaines &= semaines - 1;
        const Byte mois = MoisRelatifDuDateTime(APremiereDate, APremiereDate + 7.0 * (semaine - 1));
        if (mois < FValeurs.size())
            FValeurs[mois] = SommeCirculaire(FValeurs.at(mois), AValeur);
    }
}

// ---------------------------------------------------------------------------

void AjouterNumerosDomaines(TypeListeTypeGenreNumeroDomaine& AListe, Integer AGenre, TTableauOuvert<TypeCardinalDomaine> ANumerosDomaines)
{
    for (const TypeCardinalDomaine& c : ANumerosDomaines)
        AListe.Append(TypeGenreNumeroDomaine::Create(AGenre, c.Numero, c.Domaine));
}

// ---------------------------------------------------------------------------

void TMethodesElementDomaine::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireUInt64(AValeur.Valeur);
}

TypeDomaine TMethodesElementDomaine::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    UInt64 mot = 0;
    AFormateur->LireUInt64(mot);
    return TypeDomaine(mot);
}

void TArrayOfDomaine::AjouterPlagesContigues(const TypeDomaine& ADomaine)
{
    for (const TypeDomaine& serie : DecouperEnSeries(ADomaine))
        Ajouter(serie);
}

void TArrayOfDomaine::CompleterParPlages(const TypeDomaine& ADomaine)
{
    TypeDomaine reste = ADomaine;
    for (const TypeDomaine& e : std::as_const(FElements))
        reste = reste - e;
    if (reste.EstVide())
        return;
    TArrayOfDomaine* plages = Nouveau<TArrayOfDomaine>(0, 100);
    TArrayOfDomaine* nouveau = Nouveau<TArrayOfDomaine>(0, 100);
    try {
        plages->AjouterPlagesContigues(reste);
        Integer i = 0;
        const Integer nombrePlages = plages->GetNombreElements();
        for (const TypeDomaine& e : QList<TypeDomaine>(FElements)) {
            if (i < nombrePlages && plages->GetValeur(i).PremierCycle() < e.PremierCycle()) {
                nouveau->Ajouter(plages->GetValeur(i));
                ++i;
            }
            nouveau->Ajouter(e);
        }
        for (; i < nombrePlages; ++i)
            nouveau->Ajouter(plages->GetValeur(i));
        Vider();
        Assign(nouveau);
    } catch (...) {
        Liberer(plages);
        Liberer(nouveau);
        throw;
    }
    Liberer(plages);
    Liberer(nouveau);
}

void InitialiserUnite_TableauxCycles()
{
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfDomaine_>();
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfDomaine>();
}
