#include "admin/TableUTI_GroupeUtilisateurs.h"

#include "compat/rtl/SysUtils.h"

namespace {

// The administrator group travels with transactions.
class TInstantaneGroupes : public TInstantaneXiClientServeur
{
public:
    Cardinal NumeroGroupeAdministrateur = 0;
};

} // namespace

void TXiGroupeUtilisateurs::LireGroupe(Cardinal ANumero, TypeGroupeUtilisateurs& AGroupe) const
{
    if (!ArticleExiste(ANumero))
        throw EExceptionArticleInexistant(this, ANumero);
    TryLire(ANumero, AGroupe);
}

bool TXiGroupeUtilisateurs::EssayerLireGroupe(Cardinal ANumero, TypeGroupeUtilisateurs& AGroupe) const
{
    return TryLire(ANumero, AGroupe);
}

Cardinal TXiGroupeUtilisateurs::ChercherParOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) const
{
    TypeGroupeUtilisateurs cle;
    cle.OrigineCreation = AOrigine;
    if (ModeIndexOrigineCreation(cle) == TypeModeIndexation::modeNonIndexe)
        return 0;
    return IndexOrigineCreation()->ChercherNumero(&cle);
}

bool TXiGroupeUtilisateurs::EstGroupeAdministrateur(Cardinal ANumero) const
{
    TypeGroupeUtilisateurs groupe;
    LireGroupe(ANumero, groupe);
    return groupe.Autorisations == TypeGenreAutorisation::GA_Admin;
}

TCardinalDynArray TXiGroupeUtilisateurs::GroupesAdministrateurs() const
{
    TCardinalDynArray resultat;
    for (Cardinal n : IndexAutorisations()->Numeros()) {
        const TypeGroupeUtilisateurs* g = Contenu(n);
        if (g && g->Autorisations == TypeGenreAutorisation::GA_Admin)
            resultat.append(n);
    }
    return resultat;
}

void TXiGroupeUtilisateurs::SetGroupeAdministrateur(Cardinal ANumero)
{
    if ((FDesignation & 1) == 0)
        throw Exception(RS_TableUTI_GroupeUtilisateurs::SAppelInterdit);
    // An open transaction keeps the former group, to give it back on rollback.
    Materialiser();
    FNumeroGroupeAdministrateur = ANumero;
    ProtegerArticle(ANumero);
}

Cardinal TXiGroupeUtilisateurs::GetGroupeAdministrateur() const
{
    if ((FDesignation & 1) != 0)
        return FNumeroGroupeAdministrateur;
    const TCardinalDynArray admins = GroupesAdministrateurs();
    return admins.isEmpty() ? 0 : admins.first();
}

bool TXiGroupeUtilisateurs::EstModifiable(Cardinal ANumero)
{
    return inherited::EstModifiable(ANumero) && !EstProtege(ANumero);
}

bool TXiGroupeUtilisateurs::EstSupprimable(Cardinal ANumero)
{
    return inherited::EstSupprimable(ANumero) && !EstProtege(ANumero);
}

void TXiGroupeUtilisateurs::Vider()
{
    inherited::Vider();
    FNumeroGroupeAdministrateur = 0;
}

TypeModeIndexation TXiGroupeUtilisateurs::ModeIndexOrigineCreation(const TypeGroupeUtilisateurs& AEnregistrement) const
{
    return AEnregistrement.OrigineCreation == TypeOrigineCreationGroupeUtilisateur::OCGU_Utilisateur
               ? TypeModeIndexation::modeNonIndexe
               : TypeModeIndexation::modeUnique;
}

TInstantaneXi* TXiGroupeUtilisateurs::NouvelInstantane() const
{
    return new TInstantaneGroupes;
}

void TXiGroupeUtilisateurs::SauverEtat(TInstantaneXi& ADestination) const
{
    inherited::SauverEtat(ADestination);
    if (auto* i = dynamic_cast<TInstantaneGroupes*>(&ADestination))
        i->NumeroGroupeAdministrateur = FNumeroGroupeAdministrateur;
}

void TXiGroupeUtilisateurs::CopierEtat(const TInstantaneXi& ASource)
{
    inherited::CopierEtat(ASource);
    if (const auto* i = dynamic_cast<const TInstantaneGroupes*>(&ASource))
        FNumeroGroupeAdministrateur = i->NumeroGroupeAdministrateur;
}
