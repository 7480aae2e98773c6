#pragma once
// The user groups of the user base: protected groups, which may be neither
// changed nor deleted, and the administrator group.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "core/containers/Ensembles.h"

namespace RS_TableUTI_GroupeUtilisateurs {
CV_RESOURCESTRING(TableUTI_GroupeUtilisateurs, SAppelInterdit, "Appel de cette fonction interdite dans ce contexte")
} // namespace RS_TableUTI_GroupeUtilisateurs

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base
{
    CV_CLASSE(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)

    // ADesignation: the administrator group is designated explicitly rather
    // than found among the groups of level GA_Admin (only bit 0 counts).
    explicit TXiGroupeUtilisateurs(TXiO365* AO365, Byte ADesignation = 0)
        : TXiGroupeUtilisateurs_Base(AO365), FDesignation(ADesignation)
    {
    }

    void ProtegerArticle(Cardinal ANumero) { FArticlesProteges.Add(ANumero); }
    bool EstProtege(Cardinal ANumero) const { return FArticlesProteges.Contains(ANumero); }

    // Raises EExceptionArticleInexistant when the number designates no group.
    void LireGroupe(Cardinal ANumero, TypeGroupeUtilisateurs& AGroupe) const;
    bool EssayerLireGroupe(Cardinal ANumero, TypeGroupeUtilisateurs& AGroupe) const;
    // 0 for groups made by users, which are not indexed by origin.
    Cardinal ChercherParOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    // Raises EExceptionArticleInexistant when the number designates no group.
    bool EstGroupeAdministrateur(Cardinal ANumero) const;
    // Every group of level GA_Admin, in the order of the level index.
    TCardinalDynArray GroupesAdministrateurs() const;
    // Only in designation mode; the group is protected too.
    void SetGroupeAdministrateur(Cardinal ANumero);
    Cardinal GetGroupeAdministrateur() const;

    bool EstModifiable(Cardinal ANumero) override;
    bool EstSupprimable(Cardinal ANumero) override;
    // The protected groups stay protected.
    void Vider() override;
    void CopierEtat(const TInstantaneXi& ASource) override;

protected:
    TypeModeIndexation ModeIndexOrigineCreation(const TypeGroupeUtilisateurs& AEnregistrement) const override;
    TInstantaneXi* NouvelInstantane() const override;
    void SauverEtat(TInstantaneXi& ADestination) const override;

private:
    Byte FDesignation = 0;
    Cardinal FNumeroGroupeAdministrateur = 0;
    TypeEnsembleCardinal FArticlesProteges;
};
