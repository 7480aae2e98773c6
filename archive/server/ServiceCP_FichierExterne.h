#pragma once
// The external-file service of a base: attached documents, photos, letters
// and the other external files, designated by the number of their article,
// or by a path relative to their genre's folder and their genre.

#include "core/serialization/Concentrateur.h"
#include "core/serialization/FluxSerialisable.h"

#include <QString>

struct IServiceFichierExterne : virtual IInterface
{
    CV_INTERFACE(IServiceFichierExterne, IInterface, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")
    virtual void CreerFichier(const QString& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerEnregistrement(const QString& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille, const QString& ACheckSum,
                                     Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerEnregistrementFichier(const QString& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                                            Sortie<Cardinal> ANumeroCree) = 0;
    virtual void ModifierNomFichier(Cardinal ANumeroFichierExterne, const QString& ANomFichierRelatif, bool ARenommageFichierPhysique) = 0;
    virtual void ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement) = 0;
    virtual bool ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) = 0;
    virtual bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif, Cardinal AGenre) = 0;
    virtual void GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) = 0;
    virtual void SupprimerFichier(Cardinal ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) = 0;
    virtual bool SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) = 0;
    virtual void SupprimerArticle(Cardinal ANumeroFichierExterne) = 0;
    virtual void SupprimerFichiersObsoletes() = 0;
    virtual void SupprimerRollBackInformations() = 0;
    virtual void RollBack() = 0;
    virtual bool FichierExiste(Cardinal ANumeroFichierExterne) = 0;
    virtual bool FichierExisteSynchronise(Cardinal ANumeroFichierExterne) = 0;
    virtual QString GetNomFichier(Cardinal ANumeroFichierExterne) = 0;
    virtual QString GetRepertoireRacinePourGenre(Cardinal ANumeroFichierExterne) = 0;
    virtual void GetStreamFichier(Cardinal ANumeroFichierExterne, Sortie<TFluxSerialisable*> AStream) = 0;
    virtual void SynchroniserAvecFichierPhysique() = 0;
    virtual void GetListeFichiersExternesObsoletesDuGenre(Cardinal AGenre, Sortie<TCardinalDynArray> AFichiersExternes) = 0;
};
CV_OPERATIONS(IServiceFichierExterne,
              CV_OP(CreerFichier, "ANomFichierRelatif", "AGenre", "AStream", "ANumeroCree"),
              CV_OP(CreerEnregistrement, "ANomFichierRelatif", "AGenre", "ATaille", "ACheckSum", "ANumeroCree"),
              CV_OP(CreerEnregistrementFichier, "ANomFichierRelatif", "AGenre", "AStream", "ANumeroCree"),
              CV_OP(ModifierNomFichier, "ANumeroFichierExterne", "ANomFichierRelatif", "ARenommageFichierPhysique"),
              CV_OP(ModifierFichier, "ANumeroFichierExterne", "AStream", "AFichierPhysiqueSeulement"),
              CV_OP(ModifierEnregistrement, "ANumeroFichierExterne", "AStream"),
              CV_OP(RenommerFichierPhysique, "AAncienFichierRelatif", "ANouveauFichierRelatif", "AGenre"),
              CV_OP(GestionFichierPhysiqueAbsent, "ANumeroFichierExterne"),
              CV_OP(SupprimerFichier, "ANumeroFichierExterne", "AAccepteFichierPhysiqueAbsent"),
              CV_OP(SupprimerFichierPhysique, "ANumeroFichierExterne"),
              CV_OP(SupprimerArticle, "ANumeroFichierExterne"),
              CV_OP(SupprimerFichiersObsoletes),
              CV_OP(SupprimerRollBackInformations),
              CV_OP(RollBack),
              CV_OP(FichierExiste, "ANumeroFichierExterne"),
              CV_OP(FichierExisteSynchronise, "ANumeroFichierExterne"),
              CV_OP(GetNomFichier, "ANumeroFichierExterne"),
              CV_OP(GetRepertoireRacinePourGenre, "ANumeroFichierExterne"),
              CV_OP(GetStreamFichier, "ANumeroFichierExterne", "AStream"),
              CV_OP(SynchroniserAvecFichierPhysique),
              CV_OP(GetListeFichiersExternesObsoletesDuGenre, "AGenre", "AFichiersExternes"))
