#include "app/core/TypesShell.h"

namespace {
const char* const cCodesPays[] = {"FR", "IT", "BE", "CH", "NL", "DE", "GB", "MA", "CA", "US"};
const TChaineRessource* const cNomsPays[] = {&RS_TypesShell::SFrance,    &RS_TypesShell::SItalie,    &RS_TypesShell::SBelgique,
                                             &RS_TypesShell::SSuisse,    &RS_TypesShell::SPaysBas,   &RS_TypesShell::SAllemagne,
                                             &RS_TypesShell::SAngleterre, &RS_TypesShell::SMaroc,    &RS_TypesShell::SCanada,
                                             &RS_TypesShell::SUsa};
const char* const cTextesProduits[] = {"",      "STADENA",      "KRT",          "NOTAVIA",     "ORBALIS",      "BASEUTILISATEUR",
                                       "CSTEST", "PROTECTION",  "OUTIL",        "CONSOLEHEBOB", "CONSOLEHEBNVT"};

int Indice(auto AValeur, int ANombre)
{
    const int i = int(AValeur);
    return i >= 0 && i < ANombre ? i : -1;
}

struct TEtatMode
{
    Byte Mode = 1;
    Byte Precedent = 1;
    Ref<IInvocateurMultiple<TParameterlessEvent>> Invocateur;
};

TEtatMode& EtatMode()
{
    static TEtatMode e;
    return e;
}
} // namespace

QString CodePaysDistribution(TypePaysDistribution APays)
{
    const int i = Indice(APays, 10);
    return i < 0 ? QString() : QString::fromLatin1(cCodesPays[i]);
}

QString NomPaysDistribution(TypePaysDistribution APays)
{
    const int i = Indice(APays, 10);
    return i < 0 ? QString() : cNomsPays[i]->Texte();
}

QString NomImageDrapeau(TypePaysDistribution APays)
{
    return QStringLiteral("flag") + CodePaysDistribution(APays);
}

bool EstPaysEtranger(TypePaysDistribution APays)
{
    return APays != TypePaysDistribution::FRANCE;
}

QString TexteProduit(TypeProduitCalvernSystems AProduit)
{
    const int i = Indice(AProduit, 11);
    return i < 0 ? QString() : QString::fromLatin1(cTextesProduits[i]);
}

QString NomProduit(TypeProduitCalvernSystems AProduit)
{
    using enum TypeProduitCalvernSystems;
    switch (AProduit) {
    case PCV_STADENA:
    case PCV_KRT:
    case PCV_NOTAVIA:
    case PCV_OB:
    case PCV_CONSOLEHEBOB:
    case PCV_CONSOLEHEBNVT:
        return TexteProduit(AProduit);
    default:
        return {};
    }
}

QString NomProduitEchange(TypeProduitCalvernSystems AProduit)
{
    using enum TypeProduitCalvernSystems;
    return AProduit == PCV_KRT || AProduit == PCV_NOTAVIA || AProduit == PCV_OB ? TexteProduit(AProduit) : QString();
}

Ref<IInvocateurMultiple<TParameterlessEvent>> TModeModification::Notification()
{
    TEtatMode& e = EtatMode();
    if (!e.Invocateur) {
        e.Invocateur = TInvocateurMultiple::CreerPourType<TParameterlessEvent>();
        TClasseFinalisable::Enregistrer<TModeModification>();
    }
    return e.Invocateur;
}

void TModeModification::SetModeModification(bool AModificationAutorisee)
{
    TEtatMode& e = EtatMode();
    e.Precedent = e.Mode;
    e.Mode = AModificationAutorisee ? 1 : 2;
    Notification()->Invocateur()();
}

Byte TModeModification::ModeModification()
{
    return EtatMode().Mode;
}

Byte TModeModification::ModeModificationPrecedent()
{
    return EtatMode().Precedent;
}

void TModeModification::SetModeSansNotification(Byte AMode)
{
    EtatMode().Mode = AMode;
}

void TModeModification::Finaliser()
{
    EtatMode().Invocateur = nullptr;
}
